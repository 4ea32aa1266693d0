#include "Orvane/controls/table/ORVOutlineView.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"
#include "tests/support/FocusMarks.h"
#include "tests/support/UITest.h"

namespace orvane::gallery {
namespace {

/// The arrows of controls that lay their parts along a line, in both directions: Left goes to what is on the left, and
/// the arrow towards the end of the line opens a row of an outline.
class ArrowKeys : public UITest, public testing::WithParamInterface<bool> {
protected:
    ArrowKeys() { GalleryOptions{.isRightToLeft = GetParam()}.apply(); }

    NSWindow& open(const char* name) {
        NSWindow& page = show(findPage(name)->make(), GalleryPage::standardSize);
        advance(1.2);
        return page;
    }
    /// Tabs until the view has the focus, in whichever window takes the keys.
    void tabTo(const std::function<bool(const NSView&)>& isWanted) {
        for (int step = 0; step < 100; ++step) {
            press(NSEvent::Key::tab);
            if (const auto view = focused(); view && isWanted(*view))
                return;
        }
        ADD_FAILURE() << "Tab doesn't reach it";
    }
    Ref<NSView> focused() { return Ref(keyWindow(window()).firstResponder()).as<NSView>(); }
    static CGRect frameOf(const NSView& view) { return view.convertTo(view.bounds(), nullptr); }

    /// Presses the arrow, and checks that the focus went that way on the screen.
    void expectFocusToGo(NSEvent::Key arrow) {
        const auto former = focused();
        ASSERT_TRUE(former);
        const CGRect before = frameOf(*former);
        press(arrow);
        advance(0.3);
        const auto now = focused();
        ASSERT_TRUE(now);
        const CGRect after = frameOf(*now);
        if (arrow == NSEvent::Key::leftArrow)
            EXPECT_LE(after.maxX(), before.minX()) << now->description() << " is not left of " << former->description();
        else
            EXPECT_GE(after.minX(), before.maxX())
                << now->description() << " is not right of " << former->description();
    }

    NSEvent::Key towardsTheEnd() const { return GetParam() ? NSEvent::Key::leftArrow : NSEvent::Key::rightArrow; }
    NSEvent::Key towardsTheStart() const { return GetParam() ? NSEvent::Key::rightArrow : NSEvent::Key::leftArrow; }
};

TEST_P(ArrowKeys, MoveAlongTabsAndDaysAsTheyStand) {
    open("kit/choices");
    tabTo([](const NSView& view) {
        for (const NSView* ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
            if (dynamic_cast<const BRXSelectionView*>(ancestor))
                return true;
        }
        return false;
    });
    // From the first tab, towards the others.
    expectFocusToGo(towardsTheEnd());
    expectFocusToGo(towardsTheStart());
    closeWindow();

    open("kit/menus");
    tabTo([](const NSView& view) { return view.accessibilityName() == "Friday, March 20, 2026"; });
    press(NSEvent::Key::space);
    advance(0.5);
    ASSERT_NE(&keyWindow(window()), &window()) << "the calendar takes the keys";
    for (const auto arrow : {NSEvent::Key::rightArrow, NSEvent::Key::leftArrow, NSEvent::Key::leftArrow})
        expectFocusToGo(arrow);
}

TEST_P(ArrowKeys, TheArrowTowardsTheEndOfTheLineOpensAnOutlinesRow) {
    open("controls/outline");
    NSOutlineView& outline = *findAll<ORVOutlineView>(*window().contentView()).front()->outlineView();
    tabTo([&](const NSView& view) { return &view == &outline || view.isDescendantOf(outline); });
    const auto item = outline.itemAtRow(outline.selectedRow().value_or(0));
    press(towardsTheStart());
    EXPECT_FALSE(outline.isItemExpanded(item));
    press(towardsTheEnd());
    EXPECT_TRUE(outline.isItemExpanded(item));
    press(towardsTheStart());
    EXPECT_FALSE(outline.isItemExpanded(item));
}

INSTANTIATE_TEST_SUITE_P(Directions, ArrowKeys, testing::Bool(),
                         [](const auto& info) { return info.param ? "RightToLeft" : "LeftToRight"; });

} // namespace
} // namespace orvane::gallery
