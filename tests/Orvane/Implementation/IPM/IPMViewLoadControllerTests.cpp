/*
 * Drives the message banner through its loading states and checks what it shows at given moments:
 * a skeleton, a message, a placeholder or nothing. A test reports a state through a scripted
 * loader, the banner observes the change, and settling lets the view catch up before shown() names
 * the first subview. Time moves when a test advances it, so the limits can be checked on either
 * side: one second at least for the skeleton, five in total for the message. Two tests near the
 * end take their loaders from sample hosts instead.
 */
#include "Orvane/Implementation/IPM/IPMBannerLoadingController.h"
#include "Orvane/Implementation/IPM/IPMSizeValidator.h"
#include "Orvane/Implementation/IPM/IPMViewLoadController.h"
#include "UIToolKit/LayerMasks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleMessagingHost.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using State = IPMViewData::State;

/// A loader that reports whatever the test tells it to.
class ScriptedLoader final : public Object, public IPMViewManaging {
public:
    // Loading is merely counted. No state follows by itself, so a test decides when and whether an
    // answer comes.
    int loads = 0;

    RxObservable<IPMViewData>& viewData() override { return *data_; }
    void load() override { ++loads; }
    void report(IPMViewData data) { data_->assign(std::move(data)); }

private:
    // Starts as loading, so a new banner begins with its skeleton and timers before a test reports
    // anything.
    Ref<Observable<IPMViewData>> data_ = make<Observable<IPMViewData>>(IPMViewData{State::loading});
};

// Hands out the same view at each call, so shown() can recognise the message by identity.
class Message final : public Object, public IPMViewContent {
public:
    Ref<NSView> webView() override { return view_; }

private:
    Ref<NSView> view_ = views::make();
};

class Placeholder final : public NSViewController {
    void loadView() override { setView(views::make()); }
};

class Veto final : public Object, public IPMViewLoadControllerDelegate {
public:
    bool vetoes = true;
    bool vetoesLoadedContent() const override { return vetoes; }
};

class BannerLoader : public HostTest {
protected:
    // The defaults describe a banner with skeleton and placeholder, without delegate or logger.
    // The delegate is weak, so a test has to keep its own reference to it.
    struct Options {
        bool withLoading = true;
        bool withPlaceholder = true;
        bool expectPreloadedContent = false;
        Weak<IPMViewLoadControllerDelegate> delegate;
        Ref<ExceptionSafeLogger> logger;
    };

    Ref<IPMViewLoadController> makeBanner(const Options& options) { return makeBanner(loader_, options); }

    Ref<IPMViewLoadController> makeBanner(Ref<IPMViewManaging> loader, const Options& options) {
        // Leaving out a controller passes null, which tells the banner to do without it. The
        // fixture keeps the new banner, since embed() and shown() work on the latest one.
        banner_ = make<IPMViewLoadController>(std::move(loader),
                                              IPMViewLoadController::Settings{
                                                  .background = IPMViewControllerBacgroundTypes::Banner{},
                                                  .placeholder = options.withPlaceholder ? placeholder_ : nullptr,
                                                  .loading = options.withLoading ? loading_ : nullptr,
                                                  .delegate = options.delegate,
                                                  .logger = options.logger,
                                              },
                                              options.expectPreloadedContent);
        return banner_;
    }

    void embed() {
        const auto screen = views::make();
        show(screen, {1000, 700});
        banner_->embedAsBanner(*screen);
        settle();
    }

    // Settles so that the banner has reacted before the caller looks. No banner is needed: the
    // preloading test uses this to set the loader's state beforehand.
    void report(State state, Ref<IPMViewContent> content = nullptr) {
        loader_->report({state, std::move(content)});
        settle();
    }

    /// What the banner shows now.
    std::string shown() {
        NSView& view = *banner_->view();
        std::string shown = view.isHidden() ? "hidden " : "";
        if (view.subviews().empty())
            return shown + "nothing";
        // The first subview is taken as the content on show. The controllers are asked for
        // viewIfLoaded, since view() would load a view just to compare it, and one not yet loaded
        // cannot be on show.
        const Ref<NSView> content = view.subviews().front();
        if (content == loading_->viewIfLoaded())
            return shown + "skeleton";
        if (content == placeholder_->viewIfLoaded())
            return shown + "placeholder";
        if (content == first_->webView() || content == second_->webView())
            return shown + (content == first_->webView() ? "first" : "second");
        return shown + "something else";
    }

    Ref<ScriptedLoader> loader_ = make<ScriptedLoader>();
    Ref<IPMBannerLoadingController> loading_ = make<IPMBannerLoadingController>();
    Ref<Placeholder> placeholder_ = make<Placeholder>();
    Ref<Message> first_ = make<Message>(), second_ = make<Message>();
    Ref<IPMViewLoadController> banner_;
    std::vector<std::string> lines_;
};

TEST_F(BannerLoader, TheSkeletonStaysASecondAndTheMessageMayTakeFourMore) {
    struct Case {
        const char* name;
        // Seconds after embedding, or empty if no message comes.
        std::optional<TimeInterval> loadedAt;
        std::vector<std::pair<TimeInterval, std::string>> seen;
    };
    // Arriving at 0.3, the message waits for the one-second minimum; at 2.5 that has passed and it
    // is shown at once. If it does not come, the placeholder follows at 1 + 4 = 5 seconds.
    const Case cases[] = {
        {"early", 0.3, {{0.29, "skeleton"}, {0.31, "skeleton"}, {0.99, "skeleton"}, {1.0, "first"}, {9, "first"}}},
        {"late", 2.5, {{1.0, "skeleton"}, {2.49, "skeleton"}, {2.5, "first"}, {9, "first"}}},
        {"never", std::nullopt, {{1.0, "skeleton"}, {4.99, "skeleton"}, {5.0, "placeholder"}, {9, "placeholder"}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        loader_ = make<ScriptedLoader>();
        makeBanner({});
        embed();
        EXPECT_EQ(shown(), "skeleton");
        EXPECT_THAT(banner_->children(), ElementsAre(loading_));
        TimeInterval now = 0;
        for (const auto& [at, expected] : test.seen) {
            // Delivers the message once, at its exact time, when that falls between two checks. In
            // the early case now is 0.29 and the next check is at 0.31: the clock moves 0.01 to
            // 0.3, the message is reported, and the remaining 0.01 follows.
            if (test.loadedAt && now < *test.loadedAt && *test.loadedAt <= at) {
                advance(*test.loadedAt - now);
                report(State::loaded, first_);
                now = *test.loadedAt;
            }
            advance(at - now);
            now = at;
            EXPECT_EQ(shown(), expected) << "at " << at;
        }
        // The skeleton's controller is shared by the cases, so one banner has to let go of it
        // before the next takes it.
        EXPECT_EQ(loading_->parent(), nullptr);
        closeWindow();
    }
}

TEST_F(BannerLoader, WithoutAPlaceholderTheBannerHidesAndEmpties) {
    makeBanner({.withPlaceholder = false});
    embed();
    // When the five seconds are up there is nothing to replace the skeleton, so the view is
    // emptied and hidden.
    advance(5);
    EXPECT_EQ(shown(), "hidden nothing");

    // A failure hides the banner; a new attempt has to show its skeleton all the same.
    report(State::notLoaded);
    EXPECT_EQ(shown(), "hidden nothing");
    report(State::loading);
    EXPECT_EQ(shown(), "skeleton");
    advance(5);
    EXPECT_EQ(shown(), "hidden nothing");
}

TEST_F(BannerLoader, AFailureShowsThePlaceholderAtOnceAndTheTimerStillComesBack) {
    const auto logger = make<ExceptionSafeLogger>(
        [&](const ExceptionSafeLogger::Entry& entry) { lines_.push_back(entry.functionName + ": " + entry.message); });
    makeBanner({.logger = logger});
    embed();
    // A failure at half a second does not wait for the one-second minimum, which holds back a
    // message that has arrived.
    advance(0.5);
    report(State::notLoaded);
    EXPECT_EQ(shown(), "placeholder");
    // The failure leaves the timers running, so the offline content is set once more at five
    // seconds. The view looks the same, but the log shows the second call.
    advance(5);
    EXPECT_EQ(shown(), "placeholder");
    EXPECT_THAT(lines_, ElementsAre("loadingStarted(): IPMLoading view setup. Enabling minimal display timeout",
                                    "showOfflineContent(): IPM not loaded, showing placeholder view",
                                    "showOfflineContent(): IPM not loaded, showing placeholder view"));
}

TEST_F(BannerLoader, WithoutALoadingControllerThereIsNoTimer) {
    makeBanner({.withLoading = false});
    embed();
    EXPECT_EQ(shown(), "nothing");
    advance(10);
    EXPECT_EQ(shown(), "nothing");
    // Without a skeleton there is no minimum time either, so the message is shown at once, and a
    // later loading state leaves it in place.
    report(State::loaded, first_);
    EXPECT_EQ(shown(), "first");
    report(State::loading);
    advance(10);
    EXPECT_EQ(shown(), "first");
}

TEST_F(BannerLoader, ADelegateVetoKeepsTheLoaderAndTheMessageAway) {
    const auto veto = make<Veto>();
    makeBanner({.delegate = veto});
    embed();
    banner_->load();
    EXPECT_EQ(loader_->loads, 0);
    EXPECT_EQ(shown(), "placeholder");

    // A vetoed banner ignores reports as well, even a loaded message once the one-second minimum
    // is over.
    report(State::loading);
    report(State::loaded, first_);
    advance(1);
    EXPECT_EQ(shown(), "placeholder");

    // The delegate is asked again at the next load, so lifting the veto lets that call through to
    // the loader.
    veto->vetoes = false;
    banner_->load();
    EXPECT_EQ(loader_->loads, 1);
}

TEST_F(BannerLoader, ASecondLoadingStateChangesNothing) {
    makeBanner({});
    embed();
    advance(0.6);
    // Had this started a new minimum, the skeleton would last until 1.6 seconds. The message shows
    // at 1.0, counted from the first loading state, and the skeleton is still a single child.
    report(State::loading);
    EXPECT_THAT(banner_->children(), ElementsAre(loading_));
    advance(0.4);
    report(State::loaded, first_);
    EXPECT_EQ(shown(), "first");
}

TEST_F(BannerLoader, ALaterAttemptThatFailsToArriveShowsTheEarlierMessageAgain) {
    makeBanner({});
    embed();
    report(State::loaded, first_);
    advance(1);
    EXPECT_EQ(shown(), "first");

    report(State::loading);
    EXPECT_EQ(shown(), "skeleton");
    // The clock is now at 5.99 seconds, past the five of the first attempt. That wait ended with
    // the first message, so just the new attempt's five seconds count.
    advance(4.99);
    EXPECT_EQ(shown(), "skeleton");
    advance(0.01);
    EXPECT_EQ(shown(), "first");
    // The earlier message is back as data too, not merely as the view on show.
    EXPECT_EQ(banner_->ipmData().value().content, first_);

    report(State::loading);
    report(State::loaded, second_);
    advance(1);
    EXPECT_EQ(shown(), "second");
}

TEST_F(BannerLoader, TheTimersOfAnEarlierAttemptStillComeBack) {
    makeBanner({});
    embed();
    advance(0.5);
    report(State::notLoaded);
    // The second attempt begins at 2.0, yet its skeleton goes at 5.0, after three seconds. Its own
    // wait would end at 7.0, and the final step reaches that moment without a change.
    advance(1.5);
    report(State::loading);
    EXPECT_EQ(shown(), "skeleton");
    // The first attempt's wait ends five seconds after it began, and takes the second one's skeleton with it.
    advance(2.99);
    EXPECT_EQ(shown(), "skeleton");
    advance(0.01);
    EXPECT_EQ(shown(), "placeholder");
    advance(2);
    EXPECT_EQ(shown(), "placeholder");
}

TEST_F(BannerLoader, PreloadedContentIsShownAtOnceOnlyWhenExpected) {
    for (const bool expected : {true, false}) {
        SCOPED_TRACE(expected);
        loader_ = make<ScriptedLoader>();
        // Loaded before the banner exists, so the banner finds the finished state when it is made
        // rather than hearing of a change.
        report(State::loaded, first_);
        makeBanner({.expectPreloadedContent = expected});
        // There is no embedding and no waiting here: expected content is in place as soon as the
        // banner is made. Otherwise the state is known but nothing is shown.
        EXPECT_EQ(shown(), expected ? "first" : "nothing");
        EXPECT_EQ(banner_->ipmData().value().state, State::loaded);
    }
}

TEST_F(BannerLoader, WithoutAMessageProviderTheBannerActsAsNotLoaded) {
    const auto host = make<gallery::SampleHost>();
    for (const bool withPlaceholder : {true, false}) {
        // This constructor takes the host instead of a loader. With no provider behind it, load()
        // ends as a failure would: in the placeholder, or in a hidden, empty banner.
        banner_ = make<IPMViewLoadController>(HUBIPMElements::dashboardBanner, *host, nullptr,
                                              IPMSizeValidator::createBannerValidator(),
                                              IPMViewLoadController::Settings{
                                                  .placeholder = withPlaceholder ? placeholder_ : nullptr,
                                                  .loading = loading_,
                                              });
        banner_->load();
        settle();
        EXPECT_EQ(shown(), withPlaceholder ? "placeholder" : "hidden nothing");
    }
}

TEST_F(BannerLoader, TheSampleProviderLoadsFailsAndStalls) {
    const auto host = make<gallery::SampleMessagingHost>();
    using Outcome = gallery::SampleMessageProvider::Behaviour::Outcome;
    // A delay of 0.3 is below the minimum, so the message takes over from the skeleton at one
    // second. The failure has brought the placeholder by then, while a stall keeps the skeleton
    // until the timeout.
    for (const auto& [outcome, atOne, atFive] : {std::tuple{Outcome::load, "message", "message"},
                                                 {Outcome::fail, "placeholder", "placeholder"},
                                                 {Outcome::stall, "skeleton", "placeholder"}}) {
        host->messages().behaviour = {.outcome = outcome, .delay = 0.3};
        banner_ = make<IPMViewLoadController>(
            HUBIPMElements::dashboardBanner, *host, nullptr, IPMSizeValidator::createBannerValidator(),
            IPMViewLoadController::Settings{.placeholder = placeholder_, .loading = loading_});
        const auto describe = [&] {
            // The sample message's view is not known here, so it is whatever is neither skeleton
            // nor placeholder. An empty banner makes at(0) throw.
            const auto content = banner_->view()->subviews().at(0);
            return content == loading_->view()       ? "skeleton"
                   : content == placeholder_->view() ? "placeholder"
                                                     : "message";
        };
        banner_->load();
        settle();
        EXPECT_STREQ(describe(), "skeleton");
        advance(1);
        EXPECT_STREQ(describe(), atOne);
        advance(4);
        EXPECT_STREQ(describe(), atFive);
    }
    // One request for each of the three banners: neither a failure nor a stall leads to a second
    // try.
    EXPECT_EQ(host->messages().loaderRequests.size(), 3u);
}

TEST_F(BannerLoader, TheBannerSitsCentredNearTheBottomOfItsParent) {
    makeBanner({});
    embed();
    const CGRect frame = placeIn(*banner_->view(), *window().contentView());
    // Centred in 1000 points: (1000 - 816) / 2 = 92. Here y counts from the top, so 700 - 32 - 116
    // leaves 32 points below the banner.
    EXPECT_EQ(frame, (CGRect{92, 700 - 32 - 116, 816, 116}));
    EXPECT_NE(banner_->view().as<BRXFillView>(), nullptr);
}

TEST_F(BannerLoader, EachBackgroundMakesItsView) {
    auto custom = views::make();
    // Custom has to yield the very view its closure supplies, compared by address. None gives a
    // view that is no fill view and does not clip, and Banner gives a fill view.
    const std::pair<IPMViewControllerBacgroundType, std::function<bool(NSView&)>> cases[] = {
        {IPMViewControllerBacgroundTypes::Custom{[=] { return custom; }},
         [&](NSView& view) { return &view == custom.get(); }},
        {IPMViewControllerBacgroundTypes::None{},
         [](NSView& view) { return !dynamic_cast<BRXFillView*>(&view) && !layerMaskToBounds(view); }},
        {IPMViewControllerBacgroundTypes::Banner{}, [](NSView& view) { return dynamic_cast<BRXFillView*>(&view); }},
    };
    for (const auto& [background, matches] : cases) {
        const auto banner =
            make<IPMViewLoadController>(loader_, IPMViewLoadController::Settings{.background = background});
        EXPECT_TRUE(matches(*banner->view()));
    }
}

} // namespace
} // namespace orvane
