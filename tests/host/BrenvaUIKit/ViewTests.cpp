/*
 * Checks where the basic views end up and what they draw, by frames, layers and pixels. The
 * expected rectangles are in the container's coordinates, with y counted from the top. Constraints
 * take effect at layout, so content changed once a view is on show needs settle() before it is
 * measured.
 */
#include "host/BrenvaUIKit/views/BRXBadge.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/BRXGradientView.h"
#include "host/BrenvaUIKit/views/BRXRotationView.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using KitViewTest = UITest;

// A size of nullopt leaves that direction to be decided by other constraints.
Ref<NSView> box(std::optional<CGFloat> width, std::optional<CGFloat> height) {
    auto view = make<NSView>();
    addExactConstraints(*view, width, height);
    return view;
}

TEST_F(KitViewTest, EmplacingReplacesTheContentEvenWithItself) {
    const auto container = box(100, 60), content = make<NSView>();
    place(container);
    // With false the content joins what is already there; with true it takes the place of
    // everything, including an earlier placing of itself.
    emplaceContentView(*container, make<NSView>(), false);
    emplaceContentView(*container, content, false);
    EXPECT_EQ(container->subviews().size(), 2u);

    emplaceContentView(*container, content, true, {1, 2, 3, 4});
    settle();
    EXPECT_EQ(container->subviews(), NSViews{content});
    // The insets run top, left, bottom, right: 100 - 2 - 4 = 94 wide and 60 - 1 - 3 = 56 high.
    EXPECT_EQ(placeIn(*content, *container), (CGRect{2, 1, 94, 56}));
}

TEST_F(KitViewTest, EmbeddingAgainMovesTheViewAndKeepsItsPlaceAmongTheOthers) {
    const auto container = box(100, 60), back = make<NSView>(), front = make<NSView>();
    addAutolayoutSubviews(*container, {back, front});
    embedView(*container, back);
    // The new insets have to replace the first constraints, which would still demand the full
    // height: 60 - 8 = 52.
    embedView(*container, back, {0, 0, 8, 0});
    place(container);
    EXPECT_EQ(container->subviews(), (NSViews{back, front}));
    EXPECT_EQ(placeIn(*back, *container), (CGRect{0, 0, 100, 52}));
}

TEST_F(KitViewTest, ContentWithALargerFixedSizeOverhangsItsHolder) {
    const auto holder = box(20, 20), mark = box(24, 24);
    emplaceContentView(*holder, mark, true);
    place(holder);
    // The mark keeps its own size and stays centred: (20 - 24) / 2 = -2.
    EXPECT_EQ(placeIn(*mark, *holder), (CGRect{-2, -2, 24, 24}));
}

TEST_F(KitViewTest, ADocumentIsAsHighAsItsContentOrElseFillsTheOpening) {
    const auto scrollView = make<NSScrollView>();
    const auto document = setupScrollerAndDocumentView(*scrollView, true, false);
    show(scrollView, {300, 200});
    EXPECT_EQ(document->frame().size, (CGSize{300 - NSScroller::thickness, 200}));

    emplaceContentView(*document, box(std::nullopt, 500), true);
    settle();
    EXPECT_EQ(document->frame().height(), 500);
    EXPECT_FALSE(scrollView->verticalScroller().isHidden());
}

TEST_F(KitViewTest, AFillKeepsWhatIsNotGivenAndStaysRound) {
    const auto view =
        make<BRXFillView>(BRXFillView::Settings{.background = NSColor::red(), .corner = BRXCornerSettings::round()});
    // Only the border is named, so colour and corner stay. Round means half the shorter side and
    // follows the later resize: 30 / 2 = 15.
    view->style().apply({.borderWidth = 1});
    view->setFrameSize({80, 30});
    EXPECT_EQ(view->layer()->backgroundColor(), NSColor::red());
    EXPECT_EQ(view->layer()->cornerRadius(), 15);
}

TEST_F(KitViewTest, AGradientOfOneColourFillsTheView) {
    const auto view = make<BRXGradientView>();
    view->style().apply({.linearSettings = {{{{NSColor::red()}}, {0, 0}, {1, 0}}}});
    show(view, {100, 100});
    EXPECT_EQ(pixel(*view, {95, 95}), 0xFF0000FFu);
}

TEST_F(KitViewTest, ASpinStartedOutsideAWindowShowsInOneAndIsNotRestarted) {
    const auto view = make<BRXRotationView>();
    const auto angle = [&] {
        // The presentation layer has the angle in mid-animation, which the layer's own transform
        // need not show.
        return TransformComponents(view->contentView()->layer()->presentation()->transform()).rotation;
    };
    view->startSpinning(1);
    show(view);
    advance(0.125);
    view->startSpinning(1);
    advance(0.125);
    // Two steps of 0.125 s make a quarter of a one-second turn, -2 * 3.14 / 4 = -1.57. Had the
    // second start begun afresh, the angle would be about -0.79.
    EXPECT_NEAR(angle(), -1.57, 0.1);
    view->stopSpinning();
    EXPECT_EQ(angle(), 0);
}

TEST_F(KitViewTest, ABadgeShowsOnlyOnceItHasACount) {
    const auto badge = make<BRXBadge>();
    place(badge);
    EXPECT_EQ(pixel(*badge, {2, 10}), rgba(brx::background()));
    badge->setBadgeCount(100);
    settle();
    EXPECT_EQ(pixel(*badge, {2, 10}), rgba(brx::critical()));
    EXPECT_TRUE(findNamed(*badge, "99+"));
}

} // namespace
} // namespace orvane
