/*
 * Plays through the dashboard's home page: choosing features, answering messages, loading the
 * banner, using the quick actions and folding the sidebar. Clicks go to views found by name, and
 * the results are read from what is visible in the window. Choosing a feature for the first time
 * brings its introduction up as a sheet, which the tests end before they go on. The page remembers
 * introductions, visits and answered messages, so later steps depend on earlier ones. Time moves
 * only as the tests advance it, which lets them stop just before and just after a limit.
 */
#include "Orvane/Implementation/IPM/IPMBannerLoadingView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"
#include "Orvane/dashboard/features/DashboardSectionItemView.h"
#include "Orvane/dashboard/intro/FeatureIntroView.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane::gallery {
namespace {

// In seconds: 3 days of 86,400 each make 259,200.
constexpr TimeInterval threeDays = 259200;

/// The dashboard page in a window of the product's size, driven as a person would.
class DashboardHome : public UITest {
protected:
    // The page member is already made here, since members are initialised before the constructor's
    // body runs.
    DashboardHome() { show(page, {1140, 1240}); }
    /// A sheet still open ends with the window.
    ~DashboardHome() override { closeWindow(); }

    NSView& root() { return window().frameView(); }

    // Leaves a first introduction open over the page; introduced() is what ends it.
    void open(const std::string& feature) {
        click(*findNamed(root(), "feature." + feature));
        settle();
    }

    /// Whether the feature's introduction is on show; "Got it" ends it.
    bool introduced() {
        // Asking changes the state: the sheet found is closed by its button, so a second call
        // gives false. True means that a sheet was there and had gone a second after the click.
        NSWindow* sheet = window().attachedSheet();
        if (!sheet)
            return false;
        click(*dynamic_cast<FeatureIntroView&>(*sheet->contentViewController()->view()).gotItButton());
        advance(1);
        return window().attachedSheet() == nullptr;
    }

    /// The title of the message card's main button, or empty without a card.
    std::string message() {
        // The button's title stands for the whole message, as each message in these tests has a
        // title of its own.
        const auto button = findNamed<BRXStackButton>(root(), "message.primary");
        return button ? button->title() : "";
    }

    std::vector<std::string> previewWarnings() {
        std::vector<std::string> titles;
        // A preview may be in the window without being visible, and its warnings must not be
        // counted with those of the one on show.
        for (const auto& preview : findAll<DashboardPreviewViewBase>(root())) {
            if (preview->isHiddenOrHasHiddenAncestor())
                continue;
            for (const auto& card : findAll<ORVWarningCardView>(*preview))
                titles.push_back(card->title()->stringValue());
        }
        return titles;
    }

    Ref<DashboardPreviewViewBase> preview() {
        const auto previews = findAll<DashboardPreviewViewBase>(root());
        // Records a failure unless there is exactly one preview, but doesn't end the test; with
        // none, callers get null.
        EXPECT_EQ(previews.size(), 1u);
        return previews.empty() ? nullptr : previews.front();
    }

    std::string previewTitle() {
        const auto shown = preview();
        return shown ? shown->titleField()->stringValue() : "";
    }

    std::string previewRoute() {
        // The route belongs to the preview's view controller, which follows the view in the
        // responder chain. There must be a preview, as the result is dereferenced unchecked.
        const auto& controller = dynamic_cast<const ViewControllerBase&>(*preview()->nextResponder());
        return controller.context().routeInfo.route;
    }

    bool bannerIsLoading() {
        for (const auto& skeleton : findAll<IPMBannerLoadingView>(root())) {
            // A skeleton that is hidden but still in the window doesn't count as loading.
            if (!skeleton->isHiddenOrHasHiddenAncestor())
                return true;
        }
        return false;
    }

    bool shows(std::string_view text) {
        for (const auto& field : findAll<NSTextField>(root())) {
            // The whole text has to match, and a field that is hidden, itself or through an
            // ancestor, doesn't count.
            if (field->stringValue() == text && !field->isHiddenOrHasHiddenAncestor())
                return true;
        }
        return false;
    }

    /// The gallery's look, which the page's views need as they are made.
    bool styled_ = (GalleryOptions{}.apply(), true);
    // Members are initialised in the order of their declaration, so the options are applied before
    // the page is made. Moving this line above styled_ would turn that round.
    Ref<GalleryPage> page = findPage("dashboard/home")->make();
};

TEST_F(DashboardHome, AFeatureShowsItsPreviewAndCardsAndIsIntroducedOnce) {
    EXPECT_EQ(previewTitle(), "Web Shield");
    EXPECT_EQ(previewRoute(), "L2.FeaturePreview.WebShield");
    EXPECT_TRUE(previewWarnings().empty());

    open("Firewall");
    EXPECT_TRUE(introduced());
    EXPECT_EQ(previewTitle(), "Firewall");
    EXPECT_EQ(previewRoute(), "L2.FeaturePreview.Firewall");
    EXPECT_THAT(previewWarnings(), testing::ElementsAre("Firewall is paused"));
    EXPECT_TRUE(findNamed(root(), "feature.Firewall").as<DashboardSectionItemView>()->isSelected());
    EXPECT_FALSE(findNamed(root(), "feature.WebShield").as<DashboardSectionItemView>()->isSelected());

    // The preview on show is alive, so choosing its feature again gives the same one.
    const Ref<DashboardPreviewViewBase> firewall = preview();
    open("Firewall");
    EXPECT_EQ(preview(), firewall);

    // Leaving for another feature and coming back shows that the introduction is remembered beyond
    // the current preview.
    open("PasswordGuard");
    EXPECT_TRUE(introduced());
    open("Firewall");
    EXPECT_FALSE(introduced()) << "the firewall was introduced already";
    EXPECT_EQ(previewTitle(), "Firewall");
}

TEST_F(DashboardHome, AVisitToTheVPNWithholdsItsMessageForThreeDays) {
    EXPECT_EQ(message(), "Connect");

    open("Vpn");
    EXPECT_TRUE(introduced());
    EXPECT_EQ(message(), "Open firewall") << "the VPN's message goes as the VPN is visited";

    // Stops a minute short of the limit, 259,200 - 60 = 259,140 seconds. The minute leaves room
    // for the seconds that the clicks and sheets add.
    advance(threeDays - 60);
    open("WebShield");
    EXPECT_TRUE(introduced());
    EXPECT_EQ(message(), "Open firewall");

    // Now 259,140 + 120 = 259,260 seconds have been advanced since the visit, which is past the
    // limit.
    advance(120);
    open("Firewall");
    EXPECT_TRUE(introduced());
    EXPECT_EQ(message(), "Connect") << "three days after the visit the VPN's message passes again";
}

TEST_F(DashboardHome, AClickedMessageMakesWayForTheNext) {
    // The messages come in the order "Connect", "Open firewall", "See the offer". Both "Not now"
    // and the main button use one up, and after the third none is left.
    click(*findNamed(root(), "message.notNow"));
    settle();
    EXPECT_EQ(message(), "Open firewall");

    // The firewall's message opens the firewall, whose introduction comes first.
    click(*findNamed(root(), "message.primary"));
    settle();
    EXPECT_TRUE(introduced());
    EXPECT_EQ(previewTitle(), "Firewall");
    EXPECT_EQ(message(), "See the offer");

    click(*findNamed(root(), "message.primary"));
    settle();
    EXPECT_TRUE(shows("The offer of the full plan is open in a window of its own."));
    EXPECT_EQ(message(), "") << "no message is left for the dashboard";
}

TEST_F(DashboardHome, TheBannerLoadsAfterItsSkeletonAndGivesWayToThePlaceholderAfterAScan) {
    EXPECT_TRUE(bannerIsLoading());
    advance(0.5);
    EXPECT_TRUE(bannerIsLoading()) << "the skeleton stays a second";
    EXPECT_EQ(findNamed(root(), "bannerScan"), nullptr);
    // 0.5 + 0.6 = 1.1 seconds, just past the second that the skeleton stays.
    advance(0.6);
    EXPECT_FALSE(bannerIsLoading());
    EXPECT_NE(findNamed(root(), "bannerScan"), nullptr);

    click(*findNamed(root(), "Smart scan"));
    settle();
    EXPECT_TRUE(shows("The smart scan checked 48,210 files and found nothing harmful."));
    // The scan makes the banner load anew, with another full second of skeleton before the
    // placeholder.
    EXPECT_TRUE(bannerIsLoading());
    advance(1.1);
    EXPECT_FALSE(bannerIsLoading());
    EXPECT_EQ(findNamed(root(), "bannerScan"), nullptr);
    EXPECT_TRUE(shows("No news today. Your protection is up to date."));
}

TEST_F(DashboardHome, TheQuickActionsSwitchTheVPNAndOpenPasswordGuard) {
    click(*findNamed(root(), "quick.vpn"));
    settle();
    EXPECT_TRUE(shows("The VPN is connected to Zurich. Your address is hidden."));
    EXPECT_TRUE(shows("Connected to Zurich"));

    click(*findNamed(root(), "quick.passwordGuard"));
    settle();
    EXPECT_TRUE(introduced());
    EXPECT_EQ(previewTitle(), "Password Guard");
}

TEST_F(DashboardHome, TheSidebarShowsItsEntriesAsIconsAlone) {
    const auto vpn = findNamed(root(), "feature.Vpn");
    // Measured before the fold, to compare with the folded sidebar and, at the end, with the
    // unfolded one.
    const CGRect full = placeIn(*vpn, root());
    const auto fold = findNamed(root(), "sidebarLayout");
    const CGRect foldFull = placeIn(*fold, root());
    EXPECT_EQ(foldFull.minX(), full.minX()) << "the entry that folds the sidebar lines up with the others";
    EXPECT_EQ(foldFull.width(), full.width());
    click(*fold);
    settle();
    const CGRect iconOnly = placeIn(*vpn, root());
    EXPECT_LT(iconOnly.width(), full.width() / 2);
    EXPECT_EQ(placeIn(*fold, root()).width(), iconOnly.width()) << "it folds with them";
    // The entry names the layout that the next click brings, so its name changes with the fold.
    EXPECT_EQ(fold->accessibilityName(), "Icons and titles");
    EXPECT_EQ(iconOnly.height(), full.height()) << "the entries stay where they were";
    EXPECT_EQ(iconOnly.minY(), full.minY());
    EXPECT_EQ(vpn.as<DashboardSectionItemView>()->label()->superview(), nullptr) << "the name is taken out";

    // The entry still has to work as an icon, with its label taken out.
    open("Vpn");
    EXPECT_TRUE(introduced());
    EXPECT_EQ(previewTitle(), "VPN");
    click(*findNamed(root(), "sidebarLayout"));
    settle();
    // The whole rectangle is compared, so unfolding must restore both place and size.
    EXPECT_EQ(placeIn(*vpn, root()), full);
}

} // namespace
} // namespace orvane::gallery
