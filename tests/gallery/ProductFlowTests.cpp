#include "examples/gallery/samples/host/SampleRoutes.h"
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryScreen.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "platform/layers/animation/CATransition.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

namespace orvane::gallery {
namespace {

using testing::IsEmpty;

/// The gallery's window as it opens, on the dashboard of the sample product, used as a person would.
class ProductFlow : public HostTest {
protected:
    ProductFlow() {
        root = show(controller, GalleryController::windowSize).contentView();
        controller->showPage(homePage());
        advance(1);
    }
    /// A sheet still open ends with the window.
    ~ProductFlow() override { closeWindow(); }

    GalleryNavigator& navigator() { return controller->navigator(); }
    NSView& screen() { return *navigator().screen()->view(); }
    NSView& page() { return *navigator().screen().as<GalleryScreen>()->content()->view(); }
    NSView& front() { return *window().attachedSheet()->contentView(); }

    /// Clicks, after scrolling to it, and lets the swap that follows run to its end.
    void go(NSView& control) {
        control.scrollToVisible(control.bounds());
        settle();
        click(control);
        advance(1);
    }
    void back() { go(*findNamed(screen(), "Back")); }

    /// The button with the title, whatever its case on show.
    static Ref<BRXStackButton> button(NSView& in, const std::string& title) {
        const auto upper = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char each) { return std::toupper(each); });
            return text;
        };
        for (const auto& each : findAll<BRXStackButton>(in)) {
            if (upper(each->title()) == upper(title) && !each->isHiddenOrHasHiddenAncestor())
                return each;
        }
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }

    bool pageShows(std::string_view text) {
        return std::ranges::any_of(findAll<NSTextField>(page()),
                                   [&](const auto& field) { return field->stringValue() == text; });
    }

    Ref<GalleryController> controller = make<GalleryController>(LeftSidebarLayout::big, false);
    NSView* root = nullptr;
};

TEST_F(ProductFlow, TheWindowOpensOnTheDashboardWithTheCatalogueOneClickAway) {
    EXPECT_EQ(navigator().route(), homePage().name);
    EXPECT_TRUE(controller->sidebar().isHidden());
    EXPECT_EQ(placeIn(page(), *root).minX(), 0) << "the dashboard has the whole width";
    EXPECT_FALSE(findNamed(screen(), "Back"));

    click(*findNamed(*root, "catalogue"));
    advance(1);
    EXPECT_FALSE(controller->sidebar().isHidden());
    EXPECT_EQ(placeIn(page(), *root).minX(), GallerySidebar::bigWidth);
    EXPECT_EQ(findNamed<PreferencesMenuItemView>(*root, homePage().name)->selectionState(),
              PreferencesMenuItemView::SelectionState::on);
    EXPECT_EQ(findNamed(*root, "catalogue")->accessibilityName(), "Hide catalogue");
    go(*findNamed(controller->sidebar(), "kit/theme"));
    EXPECT_EQ(navigator().route(), "kit/theme");

    click(*findNamed(*root, "catalogue"));
    advance(1);
    EXPECT_TRUE(controller->sidebar().isHidden());
    EXPECT_EQ(placeIn(page(), *root).minX(), 0);
    back();
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, EachPlaceOfTheDashboardSlidesInAndTheBackButtonLeadsHome) {
    // The dashboard's entry, and the heading of the screen that it opens.
    const struct {
        const char* route;
        const char* entry;
        const char* title;
    } places[] = {
        {sampleRoutes::schedules, "Scheduled scans", "Scheduled scans"},
        {sampleRoutes::eventLog, "Event log", "Event log"},
        {sampleRoutes::trustedNetworks, "Trusted networks", "Trusted networks"},
        {sampleRoutes::signIn, "Sign in", "Browser sign-in"},
        {sampleRoutes::preferences, "Preferences", "Preferences"},
    };
    for (const auto& [route, name, title] : places) {
        const Weak<NSViewController> dashboard = navigator().screen();
        NSView& entry = *findNamed(screen(), std::string("place.") + route);
        EXPECT_EQ(entry.accessibilityName(), name) << route;
        click(entry);
        advance(GalleryNavigator::slideDuration / 2);
        const auto* slide = dynamic_cast<const CATransition*>(screen().layer()->animationForKey(kCATransition));
        ASSERT_TRUE(slide) << route;
        EXPECT_EQ(slide->subtype, CATransitionSubtype::fromRight) << route;
        advance(1);
        EXPECT_EQ(navigator().route(), route);
        EXPECT_EQ(navigator().screen().as<GalleryScreen>()->content()->title(), title);
        EXPECT_FALSE(dashboard) << route << ": the dashboard that left is released";

        back();
        EXPECT_EQ(navigator().route(), homePage().name) << route;
        EXPECT_THAT(navigator().history(), IsEmpty());
        EXPECT_FALSE(findNamed(screen(), "Back"));
    }
    const auto reports = std::exchange(controller->host()->reports(), {});
    EXPECT_EQ(std::ranges::count(reports, std::string("back"), &Report::identifier), std::size(places));
}

TEST_F(ProductFlow, TheSettingsOfAFeatureLeadToWhereItIsSetUp) {
    go(*findNamed(screen(), "preview.settings"));
    EXPECT_EQ(navigator().route(), sampleRoutes::preferences) << "Web Shield's, in the preferences";
    back();

    click(*findNamed(screen(), "feature.Vpn"));
    settle();
    ASSERT_TRUE(window().attachedSheet()) << "the VPN introduces itself first";
    click(*button(front(), "Got it"));
    advance(1);
    go(*findNamed(screen(), "preview.settings"));
    EXPECT_EQ(navigator().route(), sampleRoutes::trustedNetworks) << "the VPN's, the networks that it trusts";
    back();
    EXPECT_EQ(navigator().route(), homePage().name);
}

TEST_F(ProductFlow, TheSmartScanRunsFromTheDashboardAndAsksBeforeItStops) {
    go(*findNamed(screen(), "Smart scan"));
    ASSERT_EQ(navigator().route(), sampleRoutes::smartScan);
    advance(2);
    EXPECT_TRUE(pageShows("Scanning…"));

    click(*button(page(), "Cancel"));
    ASSERT_TRUE(window().attachedSheet());
    click(*button(front(), "Keep scanning"));
    advance(1);
    EXPECT_FALSE(window().attachedSheet());
    advance(15);
    EXPECT_TRUE(pageShows("Finished: 1,284 files checked, no threats"));

    click(*button(page(), "Scan again"));
    advance(2);
    EXPECT_TRUE(pageShows("Scanning…"));
    click(*button(page(), "Cancel"));
    click(*button(front(), "Stop scan"));
    advance(1);
    EXPECT_FALSE(window().attachedSheet());
    EXPECT_TRUE(pageShows("Stopped before the end"));

    back();
    EXPECT_EQ(navigator().route(), homePage().name);
    // The banner's call to scan leads there too, once it has loaded.
    advance(1.2);
    go(*findNamed(screen(), "bannerScan"));
    EXPECT_EQ(navigator().route(), sampleRoutes::smartScan);
    back();
    EXPECT_EQ(navigator().route(), homePage().name);
}

} // namespace
} // namespace orvane::gallery
