/*
 * Lays out a preview panel in a window and follows its card list through timed changes. The
 * fixture fills the header, features and buttons once, and the tests then set cards, advance the
 * clock and read frames, alpha values and arranged views. With a duration of 1.0 the turning point
 * is at 0.5, so the steps stop just before and just after it.
 */
#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

class PreviewPanel : public HostTest {
protected:
    // The panel already exists here, because member initialisers run before the constructor's
    // body.
    PreviewPanel() {
        panel->titleField()->setStringValue("Web Shield");
        panel->subtileField()->setStringValue("Blocks dangerous sites before they load.");
        panel->featuresStack()->addView(views::make(400, 60), NSStackViewGravity::top);
        panel->buttonStack()->addView(views::make(120, 32), NSStackViewGravity::leading);
        show(panel);
    }

    static Ref<NSView> card(CGFloat height) { return views::make(320, height); }
    const NSView& document() const { return *panel->documentView(); }
    // Frames are converted to the document view's coordinates, so views nested in different stacks
    // can be compared directly.
    CGRect frameOf(NSView& view) const { return placeIn(view, *panel->documentView()); }

    Ref<DashboardPreviewViewBase> panel = make<DashboardPreviewViewBase>();
};

TEST_F(PreviewPanel, TheColumnRunsHeaderFeaturesSeparatorAndFooter) {
    EXPECT_TRUE(panel->cardStack()->isHidden());
    const CGRect title = frameOf(*panel->titleField());
    EXPECT_EQ(title.minY(), 24);
    EXPECT_EQ(title.minX(), 0);
    const CGRect subtitle = frameOf(*panel->subtileField());
    EXPECT_EQ(subtitle.minY(), title.maxY() + 8);
    const CGRect features = frameOf(*panel->featuresStack());
    EXPECT_EQ(features.minY(), subtitle.maxY() + 28);
    // The features stop 56 short of the right edge, while the separator below spans the full
    // width.
    EXPECT_EQ(features.maxX(), document().frame().width() - 56);
    const auto separator = findAll<BRXSeparator>(*panel).at(0);
    EXPECT_EQ(frameOf(*separator), (CGRect{0, features.maxY() + 24, document().frame().width(), 1}));
    const CGRect footer = frameOf(*panel->footerStack());
    // The sum is the gap of 24, the separator's height of 1 and another gap of 24, which puts the
    // footer 49 below the features.
    EXPECT_EQ(footer.minY(), features.maxY() + 24 + 1 + 24);
    EXPECT_LE(footer.maxY(), document().frame().height() - 20);
    // Without cards the footer holds the buttons alone.
    EXPECT_EQ(frameOf(*panel->buttonStack()).minY(), footer.minY());
    EXPECT_EQ(frameOf(*panel->buttonStack()).width(), document().frame().width());
}

TEST_F(PreviewPanel, NewCardsTakeTheirPlaceAtOnceAndAnEmptyListFadesThemOutHalfway) {
    const auto first = card(80);
    const auto second = card(120);
    panel->setCards({first, second}, 1.0);
    EXPECT_THAT(panel->cardStack()->arrangedSubviews(), ElementsAre(first, second));
    EXPECT_FALSE(panel->cardStack()->isHidden());
    // The first cards on a fresh panel are opaque before any time passes, unlike those that follow
    // a fade-out.
    EXPECT_EQ(panel->cardStack()->alphaValue(), 1);
    advance(1);
    const CGRect stack = frameOf(*panel->cardStack());
    EXPECT_EQ(stack.width(), 320);
    // The second card starts below the first one's height of 80 and a spacing of 24, which is 104
    // into the stack.
    EXPECT_EQ(frameOf(*second).minY(), stack.minY() + 80 + 24);
    EXPECT_EQ(frameOf(*panel->buttonStack()).minY(), stack.maxY() + 24);

    const auto replacement = card(60);
    panel->setCards({replacement}, 1.0);
    EXPECT_THAT(panel->cardStack()->arrangedSubviews(), ElementsAre(replacement));

    panel->setCards({}, 1.0);
    // The alpha value jumps to its target at once, so it can't tell how far the fade has come. The
    // arranged views below show that.
    EXPECT_EQ(panel->cardStack()->alphaValue(), 0);
    advance(0.45);
    EXPECT_THAT(panel->cardStack()->arrangedSubviews(), ElementsAre(replacement));
    // The clock now stands at 0.55, past the half, so the old card is gone. The stack itself is
    // hidden only after the full duration, checked at 1.05.
    advance(0.1);
    EXPECT_TRUE(panel->cardStack()->arrangedSubviews().empty());
    advance(0.5);
    EXPECT_TRUE(panel->cardStack()->isHidden());
    EXPECT_EQ(frameOf(*panel->buttonStack()).minY(), frameOf(*panel->footerStack()).minY());

    // After a fade-out, new cards show at once at no alpha and fade in in the second half.
    panel->setCards({first}, 1.0);
    EXPECT_FALSE(panel->cardStack()->isHidden());
    EXPECT_EQ(panel->cardStack()->alphaValue(), 0);
    advance(0.45);
    EXPECT_EQ(panel->cardStack()->alphaValue(), 0);
    advance(0.1);
    EXPECT_EQ(panel->cardStack()->alphaValue(), 1);
}

TEST_F(PreviewPanel, AfterAnEmptyListTheFooterOpensOverTheFirstHalfAndTheCardsFadeInOverTheSecond) {
    panel->setCards({card(80)}, 1.0);
    advance(1);
    const CGFloat opened = panel->footerStack()->layer()->frame().height();
    panel->setCards({}, 1.0);
    advance(1.1);
    const CGFloat closed = panel->footerStack()->layer()->frame().height();
    // The two heights must differ clearly, or the margins of 10 used below would prove nothing
    // about a footer in motion.
    ASSERT_GT(opened, closed + 40);

    panel->setCards({card(80)}, 1.0);
    // The presentation layer gives the height as animated at this moment, whereas the layer's own
    // frame gave the settled heights above.
    const auto footer = [&] { return panel->footerStack()->layer()->presentation()->frame().height(); };
    advance(0.25);
    EXPECT_EQ(panel->cardStack()->alphaValue(), 0) << "no fade before the footer is open";
    EXPECT_GT(footer(), closed + 10) << "the footer is opening";
    EXPECT_LT(footer(), opened - 10) << "the footer is opening";
    // At 0.55 the footer has its full height and the fade, begun at 0.5, has run for about 0.05.
    // That is why the opacity must still be under 0.5.
    advance(0.3);
    EXPECT_EQ(footer(), opened);
    EXPECT_EQ(panel->cardStack()->alphaValue(), 1);
    EXPECT_LT(panel->cardStack()->layer()->presentation()->opacity(), 0.5) << "the fade has only begun";
    advance(0.5);
    EXPECT_EQ(panel->cardStack()->layer()->presentation()->opacity(), 1);
}

TEST_F(PreviewPanel, CardsSetDuringAFadeOutStay) {
    panel->setCards({card(80)}, 1.0);
    advance(1);
    panel->setCards({}, 1.0);
    // The fade-out is at 0.2, so its removal of cards at the half is still to come and must not
    // take the late card with it.
    advance(0.2);
    const auto late = card(100);
    panel->setCards({late}, 1.0);
    advance(2);
    EXPECT_THAT(panel->cardStack()->arrangedSubviews(), ElementsAre(late));
    EXPECT_FALSE(panel->cardStack()->isHidden());
    EXPECT_EQ(panel->cardStack()->alphaValue(), 1);
}

TEST_F(PreviewPanel, APanelReleasedDuringAFadeLeavesNothingToDo) {
    const Weak<DashboardPreviewViewBase> released = panel;
    panel->setCards({card(80)}, 1.0);
    advance(0.2);
    panel->setCards({}, 1.0);
    // Closing the window and clearing the fixture's reference must together free the panel, so a
    // running fade may not keep it alive.
    closeWindow();
    panel = nullptr;
    EXPECT_FALSE(released);
    // The clock runs past the end of both animations, so that work left over from them would run
    // against the released panel here.
    advance(2);
}

} // namespace
} // namespace orvane
