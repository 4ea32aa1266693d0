/*
 * Exercises four kinds of button in a host window, with simulated clicks, hovering and time. The
 * activity button gets most of the attention: its action hands out a promise that the test settles
 * later, so the state during the work can be inspected as well as the state after it. Since the
 * outcome of a promise is looked at after settle, that call has to stand between settling the
 * promise and the expectations. The round add button is judged by its pixels, the others by their
 * views, accessibility values and events.
 */
#include "Orvane/controls/buttons/ORVActivityButton.h"
#include "Orvane/controls/buttons/ORVExpandButton.h"
#include "Orvane/controls/buttons/ORVTooltipIconView.h"
#include "Orvane/controls/buttons/RoundedAddButton.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

class Buttons : public HostTest {
protected:
    // The window attached last, or null if there is none. The pointer doesn't own the window, so
    // fetch it anew after anything that may close it.
    NSWindow* popUp() { return window().attachedWindows().empty() ? nullptr : window().attachedWindows().back().get(); }
};

TEST_F(Buttons, AnExpandButtonShowsAndNamesItsState) {
    const auto button = make<ORVExpandButton>();
    place(button);
    const auto arrow = findAll<BRXAccessoriesArrowView>(*button).at(0);
    EXPECT_EQ(button->frame().size, (CGSize{24, 24}));
    EXPECT_EQ(arrow->rotation(), BRXRotation::down);
    // Until the first setExpanded the arrow already points down, but the button has no identifier
    // or title.
    EXPECT_EQ(button->accessibilityIdentifier(), "");
    EXPECT_EQ(button->accessibilityTitle(), "");
    for (const auto& [expanded, rotation, identifier, title] :
         {std::tuple(true, BRXRotation::up, "collapse", "Collapse"),
          {true, BRXRotation::up, "collapse", "Collapse"},
          {false, BRXRotation::down, "expand", "Expand"}}) {
        // The first two rows both expand, which shows that repeating a state changes nothing.
        button->setExpanded(expanded);
        EXPECT_EQ(arrow->rotation(), rotation);
        EXPECT_EQ(button->accessibilityIdentifier(), identifier);
        EXPECT_EQ(button->accessibilityTitle(), title);
        EXPECT_EQ(button->accessibilityRole(), NSAccessibilityRole::button);
    }
}

class ActivityButton : public Buttons {
protected:
    // The identifier is what the report lines name, as in "click forget". The button is 24 points
    // wide, so a spinner of 16 sits 4 points in from each side.
    ActivityButton() {
        button->setAccessibilityIdentifier("forget");
        addSizeConstraints(*button, 24);
        place(button);
    }

    // Null when the button holds no spinner. It looks in the view tree, so a spinner that is
    // merely hidden would still be found.
    Ref<BRXCircularProgressView> spinner() {
        const auto found = findAll<BRXCircularProgressView>(*button);
        return found.empty() ? nullptr : found.front();
    }

    Ref<ORVActivityButton> button = make<ORVActivityButton>(ORVViewFactory::CreateDefaultRowDeleteAssets(), reporting(),
                                                            ORVActivityButton::RowProgressCreator);
    // The work that the actions return. They read this member at each click, so a test can swap in
    // a new promise between two clicks.
    Ref<Promise<>> pending = make<Promise<>>();
    int asked = 0;
};

TEST_F(ActivityButton, ASpinnerStandsInForTheImageUntilTheWorkEndsAndFurtherClicksAreIgnored) {
    // The click is reported once the action has given work, so not yet while it is asked.
    bool reportedBeforeAsked = false;
    // Taking the report lines empties the log. Taking them inside the action tells whether the
    // click was reported before the action ran.
    button->setAction([&] {
        reportedBeforeAsked = !takeReportLines().empty();
        return ++asked, pending;
    });
    click(*button);
    EXPECT_FALSE(reportedBeforeAsked);
    ASSERT_TRUE(spinner());
    EXPECT_EQ(spinner()->frame(), (CGRect{4, 4, 16, 16}));
    EXPECT_TRUE(spinner()->isAnimating());
    EXPECT_TRUE(button->firstImageView()->isHidden());
    click(*button);
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(takeReportLines(), ElementsAre("click forget"));

    // Work that runs is not affected by a new action.
    button->setAction([] { return Ref<Promise<>>(); });
    // The spinner leaves the view tree when the run ends, so this reference is needed to check
    // afterwards that it has stopped.
    const auto shown = spinner();
    pending->fulfill();
    settle();
    EXPECT_FALSE(spinner());
    EXPECT_FALSE(shown->isAnimating());
    EXPECT_FALSE(button->firstImageView()->isHidden());
    EXPECT_FALSE(button->isRunning());
}

TEST_F(ActivityButton, ARejectionEndsTheRunAndNoWorkMeansNoRun) {
    // The first click raises the count to 1 and gets null, which starts no run and reports
    // nothing; the second gets the promise.
    button->setAction([&]() -> Ref<Promise<>> { return ++asked == 1 ? nullptr : pending; });
    click(*button);
    EXPECT_FALSE(spinner());
    EXPECT_FALSE(button->isRunning());
    EXPECT_TRUE(takeReportLines().empty());
    click(*button);
    EXPECT_TRUE(button->isRunning());
    pending->reject(NSError::withDescription("test", 1, "The network is gone"));
    settle();
    EXPECT_FALSE(spinner());
    EXPECT_FALSE(button->isRunning());
    // This one line is the second click's: the rejection adds none.
    EXPECT_EQ(takeReportLines().size(), 1u);
}

TEST_F(ActivityButton, AResetFreesTheButtonAndTheFormerWorkNoLongerConcernsIt) {
    // Kept apart because the member is replaced below, and the old promise must still be fulfilled
    // after the second run has begun.
    const Ref<Promise<>> former = pending;
    button->setAction([&] { return pending; });
    click(*button);
    button->reset();
    EXPECT_FALSE(spinner());
    EXPECT_FALSE(button->isRunning());
    EXPECT_FALSE(button->firstImageView()->isHidden());

    pending = make<Promise<>>();
    click(*button);
    ASSERT_TRUE(button->isRunning());
    // The old work ends while the new work runs. If its end were still tied to the button, it
    // would remove the new spinner.
    former->fulfill();
    settle();
    EXPECT_TRUE(button->isRunning()) << "the new work still runs";
    EXPECT_TRUE(spinner());
    pending->fulfill();
    settle();
    EXPECT_FALSE(button->isRunning());
}

TEST_F(ActivityButton, ItsWorkDoesNotKeepItAlive) {
    button->setAction([&] { return pending; });
    click(*button);
    const Weak<ORVActivityButton> watched = button;
    const auto shown = spinner();
    // The view tree and the fixture hold the button, and both let go here. The promise is still
    // pending, so a strong reference from the work would keep the weak one alive.
    button->removeFromSuperview();
    button = nullptr;
    EXPECT_FALSE(watched);
    // The work ends after its button is gone; the spinner, held by the test, must still be stopped
    // and detached.
    pending->fulfill();
    settle();
    EXPECT_FALSE(shown->isAnimating());
    EXPECT_FALSE(shown->superview());
}

class AddButton : public Buttons {
protected:
    AddButton() {
        addSizeConstraints(*button, 40, 40);
        button->actionBlock = [](BRXStatefulView&) {};
        place(button);
    }

    Ref<RoundedAddButton> button = make<RoundedAddButton>();
};

TEST_F(AddButton, ADiscWithAPlusInTheColoursOfItsState) {
    const auto accent = rgba(brx::accent());
    const auto plus = rgba(button->fontSettings.normal.color);
    // The button is 40 points a side, so its centre is 20, 20. An arm of 0.8 times 20 is 16 points
    // long and ends 8 from the centre: 7 away is still plus, 10 away is disc. The point 2, 2 lies
    // about 25 from the centre, outside the radius of 20.
    EXPECT_EQ(pixel(*button, {20, 20}), plus);
    EXPECT_EQ(pixel(*button, {20, 8}), accent);
    // The arms are 0.8 of half the side long.
    EXPECT_EQ(pixel(*button, {20, 20 - 7}), plus);
    EXPECT_EQ(pixel(*button, {20, 20 - 10}), accent);
    EXPECT_NE(pixel(*button, {2, 2}), accent);

    // New settings show at the next display, which a change of state brings.
    button->backgroundColorSettings =
        BRXStatefulSettings<NSColor>(NSColor(0, 1, 0), std::nullopt, std::nullopt, NSColor::red());
    button->fontSettings = statefulSettings::fonts(
        BRXStatefulSettings<NSColor>(NSColor::white(), std::nullopt, std::nullopt, NSColor::black()), 15,
        BRXFontManager::FontTypes::regular, NSTextAlignment::center);
    // The new colours are set but nothing has been displayed since, so the old accent still shows.
    // Disabling the button brings the display, with the fourth value of each setting.
    EXPECT_EQ(pixel(*button, {20, 8}), accent);
    button->setEnabled(false);
    EXPECT_EQ(pixel(*button, {20, 8}), rgba(NSColor::red()));
    EXPECT_EQ(pixel(*button, {20, 20}), rgba(NSColor::black()));

    // A ratio of 0 leaves no plus, so the centre shows the background.
    button->symbolRatio = 0;
    button->setEnabled(true);
    EXPECT_EQ(pixel(*button, {20, 20}), rgba(NSColor(0, 1, 0)));
}

TEST_F(AddButton, AWiderButtonIsACapsuleWithLongerArms) {
    // The constraints to 40 by 40 must go first, or they would conflict with the new width.
    NSLayoutConstraint::deactivate(button->constraints());
    addSizeConstraints(*button, 100, 40);
    settle();
    EXPECT_EQ(button->layer()->cornerRadius(), 20);
    // The arms are 0.8 of half the width: 40 points, so they end 20 points either side of the centre.
    EXPECT_EQ(pixel(*button, {50 + 19, 20}), rgba(button->fontSettings.normal.color));
    EXPECT_EQ(pixel(*button, {50 + 22, 20}), rgba(brx::accent()));
    // The upright arm doesn't grow with the width: 12 points from the centre there is already
    // background.
    EXPECT_EQ(pixel(*button, {50, 20 + 12}), rgba(brx::accent()));
}

// Notes the mouse events it receives in order of arrival. Returning true from mouseDown claims the
// press.
class Recorder final : public NSView {
public:
    bool mouseDown(const NSEvent&) override { return heard.emplace_back("down"), true; }
    void mouseUp(const NSEvent&) override { heard.emplace_back("up"); }
    void mouseDragged(const NSEvent&) override { heard.emplace_back("dragged"); }

    std::vector<std::string> heard;
};

TEST_F(Buttons, ATooltipIconShowsItsTextAtOnceAndPassesClicksOn) {
    const auto icon = make<ORVTooltipIconView>(nullptr, std::nullopt);
    EXPECT_FALSE(icon->imageView()->image());
    addSizeConstraints(*icon, 16);
    place(icon);
    hover(*icon);
    advance(1);
    EXPECT_FALSE(popUp());

    icon->setTooltip("Trusted networks can see this computer.");
    // Setting none empties tooltip() but leaves the text in the creation context, so the pop-up
    // below still opens with it.
    icon->setTooltip(std::nullopt);
    EXPECT_EQ(icon->tooltip(), std::nullopt);
    // The pointer has to leave first so that the next hover enters the icon again. Only settle
    // follows, without advancing the clock, since the text must show without a delay.
    movePointerAway();
    hover(*icon);
    settle();
    ASSERT_TRUE(popUp());
    EXPECT_EQ(icon->toolTipCreationContext()->tooltipText(), "Trusted networks can see this computer.");
    EXPECT_FALSE(icon->isEnabled());

    bool acted = false;
    icon->actionBlock = [&](BRXStatefulView&) { acted = true; };
    click(*icon);
    const auto recorder = make<Recorder>();
    // The first click had no view to go to; from here on the presses reach the recorder. The icon
    // is disabled, so its own action runs in neither case.
    icon->setMouseEventRedirectView(recorder);
    click(*icon);
    EXPECT_FALSE(acted);
    EXPECT_THAT(recorder->heard, ElementsAre("down", "up"));
}

} // namespace
} // namespace orvane
