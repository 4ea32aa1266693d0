/*
 * Plays the part of a message service: it records what screens ask for and answers with a banner
 * made in code. `viewManager` gives a loader that reports `loading` and then, after a delay,
 * `loaded` or `notLoaded`, or nothing more if it stalls. `message` gives a request that marks its
 * record in the provider when it is displayed. Both objects hold the provider weakly, so they may
 * outlive it.
 */
#include "examples/gallery/samples/host/SampleMessageProvider.h"

#include "examples/gallery/samples/host/SampleRoutes.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/Halvex/navigation/Navigator.h"

namespace orvane::gallery {
namespace {

// The validator is asked about this size and the banner's constraints use it too, so the size that
// was approved is the size that is laid out.
constexpr CGSize bannerSize{816, 116};

class SampleBannerContent final : public Object, public IPMViewContent {
public:
    Ref<NSView> webView() override { return view_; }

private:
    // Made with the content, so repeated calls of `webView` give the same view, while each
    // successful load brings a new one.
    Ref<NSView> view_ = makeSampleBanner();
};

class SampleBannerLoader final : public Object, public IPMViewManaging {
public:
    SampleBannerLoader(Weak<SampleMessageProvider> provider, IPMViewManagerSettings settings)
        : provider_(std::move(provider)), settings_(std::move(settings)) {}

    RxObservable<IPMViewData>& viewData() override { return *data_; }

    void load() override {
        const auto provider = provider_.lock();
        // A copy, which `finish` gets as well: a change on the provider during the delay counts
        // from the next `load`. If the provider is gone, the defaults apply, a successful load
        // after 0.3 seconds.
        const auto behaviour = provider ? provider->behaviour : SampleMessageProvider::Behaviour{};
        data_->assign({IPMViewData::State::loading});
        // A stalled load has already reported `loading` and sets no timer, so this call brings no
        // further state.
        if (behaviour.outcome == SampleMessageProvider::Behaviour::Outcome::stall) {
            timer_ = nullptr;
            return;
        }
        timer_ = NSTimer::scheduled(behaviour.delay, weakly(this, [this, behaviour] { finish(behaviour); }));
    }

private:
    void finish(const SampleMessageProvider::Behaviour& behaviour) {
        // Without a validator any size fits. A size that is refused ends in `notLoaded`, even when
        // the behaviour asks for a successful load.
        const bool fits = !settings_.validator || settings_.validator->isValid(bannerSize);
        if (behaviour.outcome == SampleMessageProvider::Behaviour::Outcome::load && fits)
            data_->assign({IPMViewData::State::loaded, make<SampleBannerContent>()});
        else
            data_->assign({IPMViewData::State::notLoaded});
    }

    Weak<SampleMessageProvider> provider_;
    IPMViewManagerSettings settings_;
    Ref<Observable<IPMViewData>> data_ = make<Observable<IPMViewData>>();
    Ref<NSTimer> timer_;
};

class SampleMessageRequest final : public Object, public IPMMessageRequest {
public:
    SampleMessageRequest(Weak<SampleMessageProvider> provider, std::size_t index)
        : provider_(std::move(provider)), index_(index) {}

    void display() override {
        const auto provider = provider_.lock();
        if (!provider)
            return;
        // Found by its index, since a pointer would dangle once the vector grew. The records must
        // therefore keep their places: after a removal, `at` could find another request or throw.
        auto& request = provider->messageRequests.at(index_);
        // Set before the callback, which so sees the request as displayed.
        request.isDisplayed = true;
        invokeCallback(*provider, provider->onDisplay, request);
    }

private:
    Weak<SampleMessageProvider> provider_;
    std::size_t index_;
};

} // namespace

std::string SampleMessageProvider::MessageRequest::parameterList() const {
    std::string list;
    // No context gives an empty string. The loop binds straight to a member of the temporary,
    // which keeps the temporary alive to the end; a function call in between would not.
    for (const auto& [key, value] : context.value_or(IPMSessionContext{}).parameters)
        list.append(list.empty() ? "" : ", ").append(key).append(" ").append(value);
    return list;
}

Ref<IPMViewManaging> SampleMessageProvider::viewManager(HUBIPMElements element,
                                                        const IPMViewManagerSettings& settings) {
    loaderRequests.push_back(element);
    return make<SampleBannerLoader>(this, settings);
}

Ref<IPMMessageRequest> SampleMessageProvider::message(HUBIPMElements element,
                                                      std::optional<IPMSessionContext> context) {
    messageRequests.push_back({element, std::move(context)});
    // The new record is the last one, so the first request gets index 0.
    return make<SampleMessageRequest>(this, messageRequests.size() - 1);
}

void SampleBannerPlaceholder::loadView() {
    const auto card = make<BRXFillView>(BRXFillView::Settings::tile());
    const auto text = make<BRXTextField>();
    text->setupAsLabel();
    text->setStringValue("No news today. Your protection is up to date.");
    text->apply(BRXFontSettings(BRXBrandFont::body1, BRXThemeColorBase::surface, NSTextAlignment::center,
                                BRXThemeColorOpacity::secondary));
    addAutolayoutSubviews(*card, {text});
    NSLayoutConstraint::activate({
        text->centerXAnchor() == card->centerXAnchor(),
        text->centerYAnchor() == card->centerYAnchor(),
    });
    // An override of `loadView` has to set the view itself.
    setView(card);
}

Ref<NSView> makeSampleBanner() {
    const auto banner = make<BRXFillView>(BRXFillView::Settings{
        .background = brx::main(),
        .corner = BRXCornerSettings::radius(12),
    });
    const auto title = make<BRXTextField>();
    title->setupAsLabel();
    title->setStringValue("Your weekly scan is due");
    title->apply(BRXFontSettings(BRXBrandFont::h4, BRXThemeColorBase::main));
    const auto detail = make<BRXTextField>();
    detail->setupAsLabel();
    detail->setStringValue("A quick scan takes about two minutes and checks the places where threats hide.");
    detail->apply(BRXFontSettings(BRXBrandFont::body2, BRXThemeColorBase::main, NSTextAlignment::natural,
                                  BRXThemeColorOpacity::secondary));
    const auto scan = make<BRXStackButton>(BRXStackButton::Settings{
        .title = "Scan now",
        .style = BRXComponentType::Control::Style::secondary,
        .accessibilityId = "bannerScan",
        .action = [](auto&) { navigate({.route = sampleRoutes::smartScan}); },
    });
    addAutolayoutSubviews(*banner, {title, detail, scan});
    // The two texts stand on either side of the centre line, 2 points above and 4 below. The
    // detail has an upper limit at its trailing edge, not a fixed one, so a short text may end
    // early and a long one stays 24 points clear of the button.
    NSLayoutConstraint::activate({
        banner->widthAnchor() == bannerSize.width,
        banner->heightAnchor() == bannerSize.height,
        title->leadingAnchor() == banner->leadingAnchor() + 32,
        title->bottomAnchor() == banner->centerYAnchor() - 2,
        detail->leadingAnchor() == title->leadingAnchor(),
        detail->topAnchor() == banner->centerYAnchor() + 4,
        detail->trailingAnchor() <= scan->leadingAnchor() - 24,
        scan->trailingAnchor() == banner->trailingAnchor() - 32,
        scan->centerYAnchor() == banner->centerYAnchor(),
    });
    return banner;
}

} // namespace orvane::gallery
