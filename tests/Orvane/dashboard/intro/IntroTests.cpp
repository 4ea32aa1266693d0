/*
 * Follows a feature's introduction from its sheet's layout through the "Got it" click to the
 * record of a visit. The first fixture presents the sheet on a screen and collects the codes it
 * ends with, while the details object decides whether a click ends it. The second adds a displayer
 * and a register of visits, where a sheet ending with code 1 marks the feature as visited.
 * Presenting and dismissing are followed by `settle`, since the tests then read the window's
 * attached sheet or the outcome.
 */
#include "Orvane/dashboard/intro/FeatureIntroDisplayer.h"
#include "Orvane/dashboard/intro/FeatureIntroSheet.h"
#include "Orvane/dashboard/intro/FeatureIntroView.h"
#include "examples/gallery/samples/host/SampleFeatures.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

class WebShieldIntro final : public Object, public FeatureIntroDetails {
public:
    // Returned by `close`: when true the click ends the sheet, when false the sheet stays until
    // the host ends it. Set it before the click.
    bool closesItself = false;
    std::vector<std::string> items = {"Blocks dangerous sites", "Checks downloads", "Warns of fake shops"};

    ProductFeatureIdentifiers featureId() const override { return ProductFeatureIdentifiers::webShield; }
    std::string badgeText() const override { return "NEW"; }
    std::string title() const override { return "Meet Web Shield"; }
    std::string subtitle() const override { return "It keeps harmful websites away while you browse."; }
    // The tags mark the emphasised part and don't appear in the text. The heading becomes three
    // runs: "What it ", "does" and " for you".
    std::string checklistTitle() const override { return "What it [h]does[/h] for you"; }
    std::vector<std::string> checklistItems() const override { return items; }
    // There is no picture, yet the image view must keep its size of 416 by 312.
    Ref<NSImage> image() const override { return nullptr; }
    bool close(FeatureIntroActions) const override { return closesItself; }
};

class Screen final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;
};

class FeatureIntro : public HostTest {
protected:
    FeatureIntro() { show(screen, {1000, 700}); }
    /// A sheet still open ends with the window, and its completion must find the codes still there.
    ~FeatureIntro() override { closeWindow(); }

    NSWindow* sheetWindow() { return window().attachedSheet(); }
    // A sheet must be attached when this is called, because the window's pointer is dereferenced
    // unchecked.
    FeatureIntroView& sheetView() {
        return dynamic_cast<FeatureIntroView&>(*sheetWindow()->contentViewController()->view());
    }
    // The stream may be null, in which case clicks are reported but published nowhere. Every
    // sheet's end code is appended to `codes`, so a test that presents twice finds two entries.
    void present(Ref<RxObservable<FeatureIntroActions>> stream = nullptr) {
        ASSERT_TRUE(brxPresentAsSheet(*screen, make<FeatureIntroSheet>(reporting().forSheet("Intro"), details, stream),
                                      [this](ModalResponse code) { codes.push_back(code); }));
        settle();
    }
    void clickGotIt() { click(*sheetView().gotItButton()); }

    Ref<WebShieldIntro> details = make<WebShieldIntro>();
    Ref<Screen> screen = host().makeController<Screen>();
    Ref<Observable<FeatureIntroActions>> actions = make<Observable<FeatureIntroActions>>();
    std::vector<ModalResponse> codes;
};

TEST_F(FeatureIntro, TheSheetShowsTheDetailsInItsLayout) {
    present();
    FeatureIntroView& view = sheetView();
    EXPECT_EQ(view.accessibilityIdentifier(), "sample");
    EXPECT_EQ(view.frame().width(), 924);
    EXPECT_EQ(view.titleBadge()->stringValue(), "NEW");
    EXPECT_EQ(view.titleLabel()->stringValue(), "Meet Web Shield");
    EXPECT_EQ(view.imageView()->frame().size, (CGSize{416, 312}));
    EXPECT_LE(view.titleLabel()->frame().width(), 812);
    EXPECT_EQ(view.gotItButton()->title(), "Got it");

    const auto rows = view.checkListBulletsStack()->arrangedSubviews();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(placeIn(*rows[1], view).minY(), placeIn(*rows[0], view).maxY() + 8);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(findAll<BRXStatusView>(*rows[index]).at(0)->state(), BRXStatusView::State::success);
        EXPECT_EQ(findAll<NSTextField>(*rows[index]).at(0)->stringValue(), details->items[index]);
    }

    const auto heading = findAll<NSTextField>(view).at(3);
    EXPECT_EQ(heading->stringValue(), "What it does for you");
    const auto& runs = heading->attributedStringValue().runs();
    ASSERT_EQ(runs.size(), 3U);
    const BRXFontSettings emphasised(BRXBrandFont::h4, BRXThemeColorBase::background);
    const BRXFontSettings plain(BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::natural,
                                BRXThemeColorOpacity::secondary);
    // Runs 0 and 2 carry the plain look and run 1 the emphasised one, matching the tagged word in
    // the middle.
    for (const auto& [index, look] : {std::pair(0, plain), {1, emphasised}, {2, plain}}) {
        EXPECT_EQ(runs[index].attributes.font, look.font()) << index;
        EXPECT_EQ(runs[index].attributes.foregroundColor, look.color) << index;
    }

    // The layout is the same whatever is in it.
    const CGRect button = placeIn(*view.gotItButton(), view);
    EXPECT_EQ(view.frame().height(), button.maxY() + 48);
    EXPECT_EQ(placeIn(*view.titleBadge(), view).minY(), 40 + 4);
    EXPECT_THAT(takeReportLines(), ElementsAre("view in sheet.Intro"));
}

TEST_F(FeatureIntro, GotItReportsAndPublishesButLeavesTheSheetToTheHost) {
    std::vector<FeatureIntroActions> published;
    const auto subscription = actions->observe([&](FeatureIntroActions action) { published.push_back(action); });
    present(actions);
    // Drops the line reported when the sheet appeared, so that the clicks alone remain to be
    // compared.
    takeReports();
    clickGotIt();
    // The sheet is still open after the first click, so a second one reports and publishes again.
    clickGotIt();
    EXPECT_THAT(takeReportLines(), ElementsAre("click gotIt in sheet.Intro", "click gotIt in sheet.Intro"));
    EXPECT_THAT(published, ElementsAre(FeatureIntroActions::gotIt, FeatureIntroActions::gotIt));
    EXPECT_NE(sheetWindow(), nullptr);
    EXPECT_TRUE(codes.empty());
}

TEST_F(FeatureIntro, ASheetThatEndsItselfDoesSoBeforePublishingAndLivesThroughTheClick) {
    details->closesItself = true;
    std::vector<std::string> seen;
    // The observer notes the state at the moment of publishing. If the action came before the
    // sheet's end, the window would read "open" and `codes.at(0)` would throw on an empty list.
    const auto subscription = actions->observe([&](FeatureIntroActions) {
        seen.emplace_back(sheetWindow() ? "open" : "closed");
        seen.push_back("code " + std::to_string(codes.at(0)));
    });
    present(actions);
    clickGotIt();
    EXPECT_THAT(seen, ElementsAre("closed", "code 1"));

    // Without a stream it still reports and ends.
    present();
    takeReports();
    clickGotIt();
    EXPECT_THAT(takeReportLines(), ElementsAre("click gotIt in sheet.Intro"));
    // Both sheets ended with code 1, the first with a stream and the second without.
    EXPECT_THAT(codes, ElementsAre(1, 1));
}

/// Shared services with nothing but the register of features.
class FeaturedServices final : public Object, public SharedServicesProtocol {
public:
    Ref<ProductFeaturesRegistrator> features() override { return registrator; }

    Ref<gallery::SampleFeatures> registrator = make<gallery::SampleFeatures>();
};

class FeatureIntroDisplay : public FeatureIntro {
protected:
    // The order of these members matters: the displayer and the reference to the visits are both
    // initialised from `services`, which must therefore come first and outlive them.
    Ref<FeaturedServices> services = make<FeaturedServices>();
    Ref<FeatureIntroDisplayer> displayer = make<FeatureIntroDisplayer>(*services, reporting(), details);
    gallery::SampleFeatureVisits& visits = services->registrator->visits();
};

TEST_F(FeatureIntroDisplay, TheIntroShowsUntilASheetEndsWithCodeOne) {
    EXPECT_FALSE(displayer->visited());
    // The second argument is the force flag. False shows the sheet as long as the feature counts
    // as unvisited.
    displayer->showIntro(*screen, false);
    settle();
    ASSERT_NE(sheetWindow(), nullptr);
    // Any other code, as when the host cancels the sheet, leaves the feature unvisited.
    brxDismissSelfAsSheet(*sheetWindow()->contentViewController(), NSModalResponse::cancel);
    settle();
    EXPECT_FALSE(displayer->visited());

    displayer->showIntro(*screen, false);
    settle();
    // OK is the code 1 that records the visit, the same code a sheet gives when it ends itself.
    brxDismissSelfAsSheet(*sheetWindow()->contentViewController(), NSModalResponse::OK);
    settle();
    EXPECT_TRUE(displayer->visited());
    EXPECT_EQ(visits.lastVisit(ProductFeatureIdentifiers::webShield)->timeIntervalSince1970,
              Date::now().timeIntervalSince1970);

    displayer->showIntro(*screen, false);
    settle();
    // With a visit recorded, an unforced call opens nothing.
    EXPECT_EQ(sheetWindow(), nullptr);

    // However old the visit, only force shows it again; and it records once more.
    advance(3600);
    displayer->showIntro(*screen, true);
    settle();
    ASSERT_NE(sheetWindow(), nullptr);
    brxDismissSelfAsSheet(*sheetWindow()->contentViewController(), NSModalResponse::OK);
    settle();
    EXPECT_EQ(visits.lastVisit(ProductFeatureIdentifiers::webShield)->timeIntervalSince1970,
              Date::now().timeIntervalSince1970);
}

TEST_F(FeatureIntroDisplay, AReleasedDisplayerRecordsNothing) {
    displayer->showIntro(*screen, false);
    settle();
    // The sheet stays open without its displayer and can still be dismissed. Its completion must
    // cope with the displayer being gone, and even code 1 then leaves no visit.
    displayer = nullptr;
    brxDismissSelfAsSheet(*sheetWindow()->contentViewController(), NSModalResponse::OK);
    settle();
    EXPECT_FALSE(visits.lastVisit(ProductFeatureIdentifiers::webShield));
}

} // namespace
} // namespace orvane
