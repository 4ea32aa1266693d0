/*
 * Checks the controls that the factory functions build, by laying them out and reading back their
 * frames, pixels and states. Sizes are tested at the edges where a layout changes. State changes
 * run in sequence on one control, so that anything left over from the step before would show, and
 * the order of those steps matters.
 */
#include "Orvane/foundation/views/ControlStates.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace ORVViewFactory;
using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;
using testing::ElementsAre;

using ViewFactory = HostTest;

const std::string longText = "Three applications have not been updated for a year, and may have flaws that attackers "
                             "know of and can use to get in without being noticed";

TEST_F(ViewFactory, AStatusMarkTakesTheLayoutThatSuitsItsSize) {
    using enum BRXStatusView::Layout;
    // The bounds belong to the smaller layout: 20 is still small and 32 still medium, while half a
    // point more moves up. The first pair sets the element type, and the braces after it convert
    // to that.
    for (const auto& [size, layout] : {std::pair{20.0, small}, {20.5, medium}, {32, medium}, {32.5, large}}) {
        const auto mark = createDefaultRowStatusView(NotificationSeverity::neutral, size);
        const auto expected =
            createStatusView(StatusViewSeverities::success, BRXStatusView::SecondaryType::filled, layout, {});
        EXPECT_EQ(mark->settings(), expected->settings()) << size;
        EXPECT_NEAR(mark->fittingSize().width, size, 0.5);
    }
}

TEST_F(ViewFactory, ALongTextWrapsInsteadOfWideningTheWindow) {
    const auto ribbon =
        createRibbon(longText, {BRXBrandFont::body1, NSColor::white()}, NSColor::red(), {}, {4, 8, 4, 8});
    show(ribbon, {240, 300});
    EXPECT_EQ(ribbon->frame().size.width, 240);
}

TEST_F(ViewFactory, ABulletPointWrapsWithinTheWidthOfItsCardStack) {
    using enum ProductFeatureStatusInfoPlacement;
    for (const auto& [placement, width] : {std::pair{detail, 600}, {preview, 488}}) {
        const auto stack = createWarningCardStack(placement);
        // The stack is still empty here, so 300 is its least width and not that of a text.
        EXPECT_EQ(stack->fittingSize().width, 300);
        const auto bullet = createBulletPoint(NotificationSeverity::critical, longText, BRXThemeColorOpacity::primary);
        stack->addArrangedSubview(bullet);
        // The wish for 700 has a priority of 400, so it widens the stack as far as it can but
        // yields to the upper limit: 600 for detail, 488 for preview.
        activate(with(stack->widthAnchor() == 700, 400));
        place(stack);
        EXPECT_EQ(stack->frame().size.width, width);
        EXPECT_EQ(placeIn(*findAll<BRXStatusView>(*bullet).at(0), *bullet), (CGRect{0, 4, 20, 20}));
        const CGRect text = placeIn(*findAll<NSTextField>(*bullet).at(0), *bullet);
        // The mark is 20 wide and a gap of 8 follows, hence 28.
        EXPECT_EQ(text.origin, (CGPoint{28, 0}));
        EXPECT_GE(text.size.height, 40);
    }
}

TEST(ViewFactoryDeathTest, ACardStackIsOnlyForDetailsAndPreviews) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(createWarningCardStack(ProductFeatureStatusInfoPlacement::fixAll), "Fatal error");
}

TEST_F(ViewFactory, AMeterLightsOneDashForEachStepOfSeverity) {
    // Severity 4 goes one past the number of dashes and must light the same three as severity 3.
    for (int severity = 0; severity <= 4; ++severity) {
        const auto meter = createMeter(severity);
        addSizeConstraints(*meter, 120, std::nullopt);
        place(meter);
        for (int dash = 0; dash < 3; ++dash) {
            // At 120 wide each dash has 40 points, so the samples fall in the middles: 20, 60 and
            // 100.
            const auto color = pixel(*meter, {20.0 + 40 * dash, 2});
            // Red less blue tells a lit dash from an unlit one: 0xFF7800FF gives 255 - 0 = 255,
            // while a grey gives 0.
            const int warmth = static_cast<int>(color >> 24) - static_cast<int>(color >> 8 & 0xFF);
            EXPECT_EQ(warmth > 60, dash < severity) << "severity " << severity << ", dash " << dash;
        }
    }
}

TEST_F(ViewFactory, ArrowButtonsPutTheirTitleBeforeAnArrowOfWholePoints) {
    // Fractions are cut off, not rounded: 16.9 by 12.2 must become 16 by 12, where rounding would
    // give a width of 17.
    const CGSize imageSize{16.9, 12.2};
    const BRXFontSettings font(BRXBrandFont::h5, brx::accent());
    for (const auto& [button, leading, trailing] :
         {std::tuple{textButtonWithArrow(Style::primary, Size::large, imageSize, "next"), 32, 24},
          {textButtonWithAccentArrow(Size::medium, imageSize, font, "next"), 16, 12}}) {
        button->setTitle("Go on to the next step");
        place(button);
        const CGRect arrow = placeIn(*button->firstImageView(), *button);
        EXPECT_EQ(placeIn(*button->firstTitleLabel(), *button).origin.x, leading);
        EXPECT_EQ(arrow.size, (CGSize{16, 12}));
        EXPECT_EQ(button->frame().size.width - arrow.maxX(), trailing);
    }
}

/// Whether two pictures are the same but for rounding, channel by channel.
bool lookAlike(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    // Pictures of different length are unequal. The shifts 0, 8, 16 and 24 pick each channel in
    // turn, and a difference of up to 2 is let through.
    return std::ranges::equal(one, other, [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 2)
                return false;
        }
        return true;
    });
}

TEST_F(ViewFactory, ArrowsPointTheWayOfReading) {
    const BRXFontSettings font(BRXBrandFont::h5, brx::accent());
    const auto stack =
        HStack({.spacing = 8,
                .alignment = NSLayoutAttribute::centerY,
                .views = {textButtonWithAccentArrow(Size::medium, {16, 16}, font, "next"),
                          textButtonWithArrow(Style::primary, Size::large, {16, 16}, "next"), createForwardArrow24()}});
    place(stack);
    const auto arrows = findAll<NSImageView>(*stack);
    ASSERT_EQ(arrows.size(), 3u);
    // An arrow's pixels, row by row, as seen from its left or right edge.
    const auto seen = [&](NSView& arrow, bool fromRight) {
        // Samples lie at the middles of points. From the right, x = 0.5 in a view 16 wide is read
        // at 15.5, so a mirrored arrow gives the same list.
        const CGSize size = arrow.bounds().size;
        std::vector<std::uint32_t> picture;
        for (CGFloat y = 0.5; y < size.height; y += 1) {
            for (CGFloat x = 0.5; x < size.width; x += 1)
                picture.push_back(pixel(arrow, {fromRight ? size.width - x : x, y}));
        }
        return picture;
    };
    std::vector<std::vector<std::uint32_t>> leftToRight;
    for (const auto& arrow : arrows) {
        leftToRight.push_back(seen(*arrow, false));
        // Without this, a symmetric picture would pass the mirror check below whether or not it
        // was turned.
        EXPECT_FALSE(lookAlike(leftToRight.back(), seen(*arrow, true))) << "an arrow is not its own mirror image";
    }
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    for (std::size_t index = 0; index < arrows.size(); ++index)
        EXPECT_TRUE(lookAlike(seen(*arrows[index], true), leftToRight[index])) << index;
}

TEST_F(ViewFactory, ATooltipButtonIsAsLargeAsItsIconAndAClickShowsItsText) {
    EXPECT_EQ(CreateToolTipButton("help")->fittingSize(), (CGSize{16, 16}));
    const auto button = CreateToolTipButton("help", 20, NSColor::red());
    // The string given at creation is a different one, so finding More after the click proves that
    // this context supplied the text.
    button->setToolTipCreationContext(make<BRXTextTooltipCreator>("More"));
    place(button);
    EXPECT_EQ(placeIn(*button->firstImageView(), *button), (CGRect{0, 0, 20, 20}));
    click(*button);
    ASSERT_EQ(window().attachedWindows().size(), 1u);
    EXPECT_TRUE(findNamed(window().attachedWindows()[0]->frameView(), "More"));
}

TEST_F(ViewFactory, AFeatureToggleIsBusyFromAClickUntilItIsGivenAState) {
    using namespace componentStates;
    const auto toggle = createFeatureToogle();
    place(toggle);
    EXPECT_EQ(toggle->frame().size, (CGSize{58, 32}));
    click(*toggle);
    EXPECT_TRUE(toggle->isBusy());
    EXPECT_FALSE(toggle->isSelected());

    const std::tuple<ComponentStates, bool, bool> cases[] = {
        {Running{}, true, true},      {Failed{}, false, false},      {Stopped{}, true, false},
        {NeedsSetup{}, false, false}, {Unavailable{}, false, false},
    };
    // One toggle goes through the whole list, so each state must overwrite the last: Failed has to
    // turn off and disable what Running turned on. The first state also ends the busy state left
    // by the click.
    for (const auto& [state, isEnabled, isOn] : cases) {
        apply(*toggle, state);
        EXPECT_EQ(std::tuple(toggle->isBusy(), toggle->isEnabled(), toggle->isSelected()),
                  std::tuple(false, isEnabled, isOn))
            << state.index();
    }
}

TEST_F(ViewFactory, AHiddenCheckBoxKeepsItsStateAndMixedTogglesToOn) {
    using Overall = HXTableSelectableItemsOverAllSelectionStates;
    using enum BRXCheckBox::SelectionState;
    const auto box = make<BRXCheckBox>();
    // The order matters: hidden follows mixed and must leave the box at mixed, and the case after
    // it has to show the box again.
    for (const auto& [overall, state, toggled] : {std::tuple{Overall::mixed, mixed, on},
                                                  {Overall::hidden, mixed, on},
                                                  {Overall::on, on, off},
                                                  {Overall::off, off, on}}) {
        reflect(*box, overall);
        EXPECT_EQ(box->isHidden(), overall == Overall::hidden);
        // This is a copy, so toggle() changes the local value and not the box.
        auto shown = box->selectionState();
        EXPECT_EQ(shown, state);
        toggle(shown);
        EXPECT_EQ(shown, toggled);
    }
}

TEST_F(ViewFactory, AnActivityReusesItsSpinnerAndIsAnnouncedOnlyInAWindow) {
    std::vector<std::string> spoken;
    const auto listening = NSAccessibility::observeAccessibilityNotifications([&](auto&, auto kind, const auto& text) {
        if (kind == NSAccessibilityNotification::announcementRequested)
            spoken.push_back(text);
    });
    const auto button = makeStackButton<BRXTextButton>(Style::primary, Size::medium);
    startActivity(*button, "Unheard");
    place(button);
    finishActivity(*button, "Done");
    const auto spinner = button->views().at(0).as<BRXCircularProgressView>();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(button->title(), "Unheard");
    EXPECT_TRUE(button->isEnabled() && spinner->isHidden() && !spinner->isAnimating());

    startActivity(*button, "Saving");
    // Two views even after a second start: the earlier spinner is shown again instead of another
    // being added.
    EXPECT_EQ(button->views().size(), 2u);
    EXPECT_TRUE(!button->isEnabled() && !spinner->isHidden() && spinner->isAnimating());
    // The third argument becomes the title; without one, as above, the title of the last start
    // stays. The second argument is announced but not shown.
    finishActivity(*button, "Saved", "Save");
    EXPECT_EQ(button->title(), "Save");
    // Unheard is missing because the button was not yet in a window when that activity started.
    EXPECT_THAT(spoken, ElementsAre("Done", "Saving", "Saved"));
}

} // namespace
} // namespace orvane
