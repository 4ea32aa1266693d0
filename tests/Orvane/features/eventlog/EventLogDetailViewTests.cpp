/*
 * Places the event log's detail views in a row of fixed size and checks what they show and where
 * their parts sit. The fixture's showDetail sizes and places a view; a test then gives it an item
 * or a value, calls settle, and reads labels, colours or frames. Expected coordinates follow from
 * the row's width of 700 and height of 40. The factory is tested apart from this, through views
 * that are not placed.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/features/eventlog/EventLogDetailPathView.h"
#include "Orvane/features/eventlog/EventLogDetailTextView.h"
#include "Orvane/features/eventlog/EventLogDetailViewFactory.h"
#include "Orvane/features/eventlog/EventLogIconWithTextView.h"
#include "Orvane/features/eventlog/EventLogSeverityView.h"
#include "Orvane/features/eventlog/EventLogTwoColumnDetailView.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

class EventLogDetails : public HostTest {
protected:
    /// In a row of the event log's width and height.
    template <class View>
    Ref<View> showDetail(Ref<View> view) {
        addSizeConstraints(*view, 700, 40);
        place(view);
        return view;
    }
};

TEST_F(EventLogDetails, TheFactoryMakesANewViewForTextsAndPathsAndNoneForOthers) {
    EventLogDetailViewFactory factory;
    const auto text = make<EventLogTextDetailItem>("Threat:", "Adware.Pirrit");
    const auto first = factory.viewFor(*text);
    EXPECT_TRUE(first.as<EventLogDetailTextView>());
    // The first view is still held here, so the second can't get the same address by reusing freed
    // memory, and unequal references mean two live views.
    EXPECT_NE(factory.viewFor(*text), first);
    EXPECT_TRUE(factory.viewFor(*make<EventLogPathDetailItem>("File:", "/tmp/a")).as<EventLogDetailPathView>());
    EXPECT_FALSE(factory.viewFor(*make<EventLogTwoColumnsDetailItem>(text, nullptr)));
}

TEST_F(EventLogDetails, AHelpTextShowsAsATooltipOfTheInformationMark) {
    const auto view = showDetail(make<EventLogDetailTextView>());
    view->set(EventLogTextDetailItem("Reason:", "Paused from the menu bar"));
    settle();
    EXPECT_TRUE(view->helpButton()->isHidden());
    EXPECT_EQ(view->headerLabel()->stringValue(), "Reason:");
    EXPECT_EQ(view->detailLabel()->stringValue(), "Paused from the menu bar");

    // The third argument is the help text. The view already shows an item without one, so this
    // also checks that a later set can bring the hidden button back.
    view->set(EventLogTextDetailItem("Reason:", "Paused", "It turns on again after an hour."));
    settle();
    ASSERT_FALSE(view->helpButton()->isHidden());
    EXPECT_EQ(view->detailLabel()->stringValue(), "Paused");
    hover(*view->helpButton());
    advance(1);
    // The assertion ends the test if no tooltip window has opened, because back() on an empty list
    // below would be undefined.
    ASSERT_FALSE(window().attachedWindows().empty());
    EXPECT_EQ(view->helpButton()->toolTipCreationContext()->tooltipText(), "It turns on again after an hour.");
    const CGFloat width = window().attachedWindows().back()->frame().width();
    EXPECT_GE(width, 200);
    EXPECT_LE(width, 400);
    movePointerAway();
    advance(1);

    view->set(EventLogTextDetailItem("Reason:", "None"));
    settle();
    EXPECT_TRUE(view->helpButton()->isHidden());
    EXPECT_FALSE(view->helpButton()->toolTipCreationContext());
}

TEST_F(EventLogDetails, APathBrightensUnderThePointerAndMayBeMissing) {
    const auto view = showDetail(make<EventLogDetailPathView>());
    view->set(EventLogPathDetailItem("Program:", std::nullopt));
    settle();
    EXPECT_EQ(view->headerLabel()->stringValue(), "Program:");
    EXPECT_EQ(view->pathControl()->stringValue(), "");

    view->set(EventLogPathDetailItem("File:", "/Users/anna/Downloads/setup.pkg"));
    settle();
    EXPECT_NE(view->pathControl()->stringValue(), "");
    const auto textColor = [&] { return findAll<NSTextField>(*view->pathControl()).front()->textColor(); };
    EXPECT_EQ(textColor(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary));
    hover(*view->pathControl());
    EXPECT_EQ(textColor(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::primary));
}

TEST_F(EventLogDetails, TheSeverityFillsTheMeterByThirds) {
    const auto view = showDetail(make<EventLogSeverityView>());
    // The 3.0 keeps the division in floating point, where 1 / 3 would give 0: severity 2 must fill
    // 2 / 3.0 of the meter. The first pair is spelled out so that the type of the braced list can
    // be deduced.
    for (const auto& [severity, progress] : {std::pair(0, 0.0), {1, 1 / 3.0}, {2, 2 / 3.0}, {3, 1.0}}) {
        view->set("Severity", severity);
        EXPECT_DOUBLE_EQ(view->severityView()->progress(), progress);
    }
    settle();
    EXPECT_EQ(view->severityView()->frame().size, (CGSize{112, 6}));
    EXPECT_EQ(placeIn(*view->headerLabel(), *view).minX(), 36);
}

TEST_F(EventLogDetails, TwoColumnsMeetEightPointsApartAtTheMiddle) {
    const auto row = showDetail(make<EventLogTwoColumnDetailView>());
    const std::string longText(30, 'W');
    emplaceContentView(
        *row->leftColumn(),
        BRXTextField::makeLabel(longText + longText, {BRXBrandFont::body1, BRXThemeColorBase::background}), true);
    emplaceContentView(*row->rightColumn(),
                       BRXTextField::makeLabel("TCP", {BRXBrandFont::body1, BRXThemeColorBase::background}), true);
    settle();
    // The middle of 700 is 350, with half of the gap of 8 on either side: 350 - 4 = 346 and 350 +
    // 4 = 354. The left column may end earlier, so it gets an upper bound, while the right one
    // must start exactly there.
    EXPECT_LE(placeIn(*row->leftColumn(), *row).maxX(), 346);
    EXPECT_EQ(placeIn(*row->rightColumn(), *row).minX(), 354);
    EXPECT_EQ(placeIn(*row->rightColumn(), *row).midY(), 20);
}

TEST_F(EventLogDetails, TheInsetsSwapSidesRightToLeft) {
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    const auto view = showDetail(make<EventLogDetailTextView>());
    view->set(EventLogTextDetailItem("Threat:", "Adware.Pirrit"));
    settle();
    EXPECT_EQ(placeIn(*view->headerLabel(), *view).maxX(), 700 - 36);
    // This item has no help text, so the button itself is hidden; its superview is measured
    // instead.
    EXPECT_EQ(placeIn(*view->helpButton()->superview(), *view).minX(), 8);
    const auto path = showDetail(make<EventLogDetailPathView>());
    path->set(EventLogPathDetailItem("File:", "/tmp/a"));
    settle();
    EXPECT_EQ(placeIn(*path->headerLabel(), *path).maxX(), 700 - 36);
    // The direction belongs to the shared application and would stay mirrored for later tests. The
    // checks above don't end the test when they fail, so this line is still reached.
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::leftToRight);
}

TEST_F(EventLogDetails, AnIconWithATextSitsBesideIt) {
    const auto view =
        make<EventLogIconWithTextView>(vectorImages::ic_24_info(), "Nothing was sent to the page.",
                                       BRXFontSettings(BRXBrandFont::body2, BRXThemeColorBase::background));
    showDetail(view);
    settle();
    const auto label = findAll<NSTextField>(*view).front();
    const auto image = findAll<NSImageView>(*view).front();
    EXPECT_EQ(label->stringValue(), "Nothing was sent to the page.");
    EXPECT_EQ(placeIn(*image, *view).origin, (CGPoint{24, 14}));
    // The image starts at 24; its width of 24 and a gap of 16 put the text at 64.
    EXPECT_EQ(placeIn(*label, *view).minX(), 24 + 24 + 16);
    EXPECT_EQ(placeIn(*label, *view).midY(), placeIn(*image, *view).midY());
}

} // namespace
} // namespace orvane
