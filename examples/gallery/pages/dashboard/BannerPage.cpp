/*
 * Plays through the ways in which a banner can end up: loaded, stalled, failed with and without a
 * placeholder, and vetoed. For each sample a host of its own gets a scripted behaviour, a load
 * controller is built on that host and embedded in a mock screen, and the first load starts once
 * the section is on the page. The page keeps hosts, controllers and the veto object alive, because
 * the button and the delegate setting hold weak references.
 */
#include "Orvane/Implementation/IPM/IPMBannerLoadingController.h"
#include "Orvane/Implementation/IPM/IPMSizeValidator.h"
#include "Orvane/Implementation/IPM/IPMViewLoadController.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleMessagingHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane::gallery {
namespace {

using Outcome = SampleMessageProvider::Behaviour::Outcome;

/// A screen that doesn't want the message, as while a scan runs.
class ScreenVeto final : public Object, public IPMViewLoadControllerDelegate {
public:
    bool vetoesLoadedContent() const override { return true; }
};

class BannerPage final : public CataloguePage {
public:
    BannerPage()
        : CataloguePage("Message banner", "An in-product message at the foot of a screen. Its outline pulses for at "
                                          "least a second while it loads; then comes the message, a placeholder or "
                                          "nothing at all.") {}

    CGSize screenshotSize() override {
        const CGSize size = CataloguePage::screenshotSize();
        // Widens narrow screenshots and leaves wide ones alone: 800 becomes 1000, while 1200 stays
        // 1200.
        return {std::max(size.width, 1000.0), size.height};
    }

private:
    // Keeps a controller together with the host it was given by reference. Members are destroyed
    // in reverse order, so the controller's reference goes before the host's; keep the host
    // declared first.
    struct Sample {
        Ref<SampleMessagingHost> host = make<SampleMessagingHost>();
        Ref<IPMViewLoadController> banner;
    };

    // Defaults describe the common case, so a sample names just what differs. Designated
    // initialisers must follow the order of these fields.
    struct Options {
        SampleMessageProvider::Behaviour behaviour;
        bool withPlaceholder = true;
        bool vetoed = false;
        std::string caption;
    };

    void viewDidLoad() override {
        addSample("Loaded after the skeleton", {.behaviour = {Outcome::load, 0.3},
                                                .caption = "The message came after 0.3 s; the outline stayed 1 s."});
        addSample("Still loading", {.behaviour = {Outcome::stall},
                                    .caption = "The provider is slow: after 5 s the placeholder takes over."});
        addSample("Not loaded, with a placeholder",
                  {.behaviour = {Outcome::fail, 0.3}, .caption = "The provider had no message for this screen."});
        addSample("Not loaded, without a placeholder",
                  {.behaviour = {Outcome::fail, 0.3},
                   .withPlaceholder = false,
                   .caption = "The banner hides itself and leaves the foot of the screen empty."});
        addSample("Vetoed", {.behaviour = {Outcome::load, 0.3},
                             .vetoed = true,
                             .caption = "The screen vetoes messages, so the loader is never asked."});
    }

    void addSample(std::string title, Options options) {
        Sample sample;
        // Set before the load at the end of this method, so that the first attempt already follows
        // the script.
        sample.host->messages().behaviour = options.behaviour;
        // The controller gets a weak reference, so the page has to own the veto object. There is
        // one slot, which is enough for the single vetoed sample.
        if (options.vetoed)
            veto_ = make<ScreenVeto>();
        sample.banner = make<IPMViewLoadController>(
            HUBIPMElements::dashboardBanner, *sample.host, nullptr, IPMSizeValidator::createBannerValidator(),
            IPMViewLoadController::Settings{
                .background = IPMViewControllerBacgroundTypes::Banner{},
                .placeholder = options.withPlaceholder ? make<SampleBannerPlaceholder>() : nullptr,
                .loading = make<IPMBannerLoadingController>(),
                .delegate = options.vetoed ? Weak<IPMViewLoadControllerDelegate>(veto_) : nullptr,
            });

        // The foot of a screen, with room for the banner and its shadow.
        const auto screen = views::make();
        screen->layer()->setBackgroundColor(brx::background());
        screen->layer()->setCornerRadius(8);
        // A fixed height of 172 points, so a banner that hides itself leaves the mock screen
        // standing.
        activate(screen->heightAnchor() == 116 + 32 + 24);
        sample.banner->embedAsBanner(*screen);

        const Ref<IPMViewLoadController> banner = sample.banner;
        const auto reload = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Load again",
            .style = BRXComponentType::Control::Style::secondary,
            .size = BRXComponentType::Control::Size::small,
            .accessibilityId = "loadAgain",
            .action =
                [banner = Weak<IPMViewLoadController>(banner)](auto&) {
                    // Locking keeps the controller alive during the call; once the page has
                    // released it, a press does nothing.
                    if (const auto held = banner.lock())
                        held->load();
                },
        });
        const auto content = column({screen, row({reload, note(std::move(options.caption))})}, 12);
        // The screen has no width of its own. The tie comes after column() has put the screen
        // inside the content, as the constraint needs both in one hierarchy.
        activate(screen->widthAnchor() == content->widthAnchor());
        addSection(std::move(title), content, Sizing::fullWidth);
        banner->load();
        samples_.push_back(std::move(sample));
    }

    // Holds the controllers and hosts after addSample() returns; without it the weak reference in
    // each button would have nothing to lock.
    std::vector<Sample> samples_;
    Ref<ScreenVeto> veto_;
};

const PageRegistration<BannerPage> registration("dashboard/banner");

} // namespace
} // namespace orvane::gallery
