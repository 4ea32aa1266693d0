/*
 * Builds footers, shows those whose layout counts at a width of 800 points, and compares the
 * frames of their buttons, texts and added views with the expected places. The side aligned footer
 * takes its alignment provider as a template argument, which decides the end where the button
 * goes; the centred footer groups its two buttons in the middle. Where reading direction matters,
 * a callback builds a new footer per direction, and expected frames are written for left to right
 * and passed through mirrored. The last test changes a constant shared by the whole program, so it
 * has to put the value back.
 */
#include "../ScreensTest.h"
#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/screens/footers/ORVScreenFooterViewCenterAligned.h"
#include "Orvane/screens/footers/ORVScreenFooterViewSideAligned.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/ViewTree.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using ScreenFooters = ScreensTest;
using ButtonStyle = BRXComponentType::Control::Style;
using ButtonSize = BRXComponentType::Control::Size;
using testing::ElementsAre;

// The title doubles as the accessibility identifier, so a test can recognise a button in the
// footer without keeping a reference to it, as with "Details" below.
Ref<BRXStackButton> makeButton(std::string title) {
    return make<BRXStackButton>(BRXStackButton::Settings{.title = title, .accessibilityId = title});
}

// Works for a footer type that has button(), title() and subtitle(). The button's style is left
// alone, so that tests see the one the footer chose itself.
template <class Footer>
Ref<Footer> makeFooter() {
    auto footer = make<Footer>();
    footer->button()->setTitle("Scan now");
    footer->title()->setStringValue("Your Mac is safe");
    footer->subtitle()->setStringValue("Last scanned 2 hours ago");
    return footer;
}

TEST_F(ScreenFooters, PutTheButtonFirstOrLastAndTheSecondaryViewOpposite) {
    inBothDirections([&](bool isRightToLeft) {
        {
            const auto footer = makeFooter<ORVScreenFooterViewLeftOrRightAligned<NaturalAlignmentProvider>>();
            const auto extra = views::make(80, 20);
            footer->addSecondaryView(extra);
            show(footer, {800, 96});
            EXPECT_EQ(footer->button()->controlStyle(), ButtonStyle::secondary);
            const CGRect button = placeIn(*footer->button(), *footer);
            // The button starts 56 points from the edge where reading starts, so right to left the
            // distance is taken from the right edge, 800 - maxX.
            EXPECT_EQ(isRightToLeft ? 800 - button.maxX() : button.minX(), 56);
            const CGRect title = placeIn(*footer->title(), *footer);
            EXPECT_TRUE(isRightToLeft ? title.maxX() < button.minX() : title.minX() > button.maxX());
            // The extra view ends 40 points before the far edge, 800 - 40 - 80 = 680, and is
            // centred in the height, (96 - 20) / 2 = 38.
            EXPECT_EQ(placeIn(*extra, *footer), mirrored({680, 38, 80, 20}, isRightToLeft));
            EXPECT_EQ(footer->title()->alignment(), NSTextAlignment::natural);
            closeWindow();
        }
        {
            const auto footer = makeFooter<ORVScreenFooterViewLeftOrRightAligned<InvertedNaturalAlignmentProvider>>();
            const auto extra = views::make(80, 20);
            footer->addSecondaryView(extra);
            show(footer, {800, 96});
            EXPECT_EQ(footer->button()->controlStyle(), ButtonStyle::primary);
            const CGRect button = placeIn(*footer->button(), *footer);
            // The insets stay with the reading direction and not with the button: 40 points at the
            // far end, hence 760 less the button's width, and 56 at the near end, now taken by the
            // extra view. The button's width, height and y are its own, so this checks its
            // horizontal place alone.
            EXPECT_EQ(button,
                      mirrored({760 - button.size.width, button.origin.y, button.size.width, button.size.height},
                               isRightToLeft));
            const CGRect title = placeIn(*footer->title(), *footer);
            EXPECT_TRUE(isRightToLeft ? title.minX() > button.maxX() : title.maxX() < button.minX());
            EXPECT_EQ(placeIn(*extra, *footer), mirrored({56, 38, 80, 20}, isRightToLeft));
            // The text lies against the button's side, so the inverted provider has to give an
            // explicit side that flips with the direction, where the other footer leaves it at
            // natural.
            EXPECT_EQ(footer->title()->alignment(), isRightToLeft ? NSTextAlignment::left : NSTextAlignment::right);
        }
    });
}

TEST_F(ScreenFooters, ShowTheButtonsTheyAreGivenInOrder) {
    const auto footer = makeFooter<ORVScreenFooterViewLeftOrRightAligned<NaturalAlignmentProvider>>();
    const auto later = makeButton("Later");
    // The footer's own button stays last because it is passed along in the list. Prepending then
    // gives Details, Later and the own button.
    footer->set({later, footer->button()});
    footer->prepend(makeButton("Details"));
    show(footer, {800, 96});
    const auto buttons = footer->buttonsView()->arrangedSubviews();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->accessibilityIdentifier(), "Details");
    EXPECT_EQ(buttons[1], later);
    // Arranged subviews share one parent, so their frames compare directly, without placeIn.
    EXPECT_LT(buttons[0]->frame().maxX(), buttons[1]->frame().minX());
    EXPECT_LT(buttons[1]->frame().maxX(), buttons[2]->frame().minX());

    footer->set({later});
    // A list without the footer's own button takes that button out of the view tree, yet button()
    // still returns it.
    EXPECT_EQ(footer->button()->superview(), nullptr);
}

TEST_F(ScreenFooters, ReplaceTheSecondaryViewAndThePlainSubtitle) {
    const auto footer = makeFooter<ORVScreenFooterViewLeftOrRightAligned<NaturalAlignmentProvider>>();
    const auto first = views::make(40, 20);
    footer->addSecondaryView(first);
    footer->addSecondaryView(views::make(60, 20));
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(footer->secondaryPlace()->subviews().size(), 1u);

    EXPECT_TRUE(isSubviewOf(*footer->subtitle(), *footer));
    // The getter has a side effect: the first call puts the link in place of the plain subtitle,
    // and the second returns the same link. The check that the plain subtitle is present therefore
    // has to come before it.
    const auto link = footer->interactiveSubtitle();
    EXPECT_EQ(footer->interactiveSubtitle(), link);
    EXPECT_FALSE(isSubviewOf(*footer->subtitle(), *footer));
    EXPECT_TRUE(isSubviewOf(*link, *footer));
}

TEST_F(ScreenFooters, CollapseAndComeBack) {
    const auto footer = make<ORVScreenFooterViewCenterAligned>();
    const auto column = views::make();
    embedView(*column, footer);
    show(column, {800, 200});
    activate(footer->topAnchor() == column->topAnchor());
    settle();
    // The column is 200 points high, so 96 is the footer's own height. Hiding has to bring it to 0
    // as well as set the hidden flag, and showing has to restore both.
    EXPECT_EQ(footer->frame().size.height, 96);
    footer->hide();
    settle();
    EXPECT_TRUE(footer->isHidden());
    EXPECT_EQ(footer->frame().size.height, 0);
    footer->show();
    settle();
    EXPECT_FALSE(footer->isHidden());
    EXPECT_EQ(footer->frame().size.height, 96);
}

TEST_F(ScreenFooters, CentreCancelBeforeConfirm) {
    inBothDirections([&](bool isRightToLeft) {
        const auto footer = make<ORVScreenFooterViewCenterAligned>();
        footer->cancelButton()->setTitle("Cancel");
        footer->confirmButton()->setTitle("Restore");
        const auto note = views::make(100, 20);
        footer->leftSideViews()->addArrangedSubview(note);
        show(footer, {800, 96});
        EXPECT_EQ(footer->confirmButton()->controlStyle(), ButtonStyle::primary);
        EXPECT_EQ(footer->cancelButton()->controlStyle(), ButtonStyle::secondary);
        const CGRect group = placeIn(*footer->centerViews(), *footer);
        // The note on one side must not push the group off the middle of the 800 points.
        EXPECT_NEAR(group.midX(), 400, 0.5);
        const CGRect cancel = placeIn(*footer->cancelButton(), *footer);
        const CGRect confirm = placeIn(*footer->confirmButton(), *footer);
        EXPECT_TRUE(isRightToLeft ? cancel.minX() > confirm.maxX() : cancel.maxX() < confirm.minX());
        // Just x is compared, so the 0 given for y is a filler. Right to left, x is 800 - 56 - 100
        // = 644.
        EXPECT_EQ(placeIn(*note, *footer).origin.x, mirrored({56, 0, 100, 20}, isRightToLeft).origin.x);
    });
}

TEST_F(ScreenFooters, MakeTheirButtonsAtTheSizeOfTheMoment) {
    const auto before = make<ORVScreenFooterViewCenterAligned>();
    ORVLayoutConstants::FooterButtonSize = ButtonSize::medium;
    const auto after = make<ORVScreenFooterViewCenterAligned>();
    // Put back before the checks, as later tests read the same constant. The footer made earlier
    // keeps extraLarge, which shows that the size is taken when the footer is made and isn't
    // followed afterwards.
    ORVLayoutConstants::FooterButtonSize = ButtonSize::extraLarge;
    EXPECT_EQ(before->confirmButton()->controlSize(), ButtonSize::extraLarge);
    EXPECT_EQ(after->confirmButton()->controlSize(), ButtonSize::medium);
}

} // namespace
} // namespace orvane
