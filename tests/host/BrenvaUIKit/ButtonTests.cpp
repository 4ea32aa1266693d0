/*
 * Plays clicks, drags and key presses against the kit's buttons, check boxes, radio buttons,
 * switches, tabs and link texts, then checks their states, frames, pixels and callbacks. The
 * fixture holds one counter, which placeCounting() hooks up to a control's action before it puts
 * the control on show. Tests that need more detail record it in locals which their callbacks
 * capture by reference. The expected counts add up over a whole test, so the order of the inputs
 * matters: a step that must do nothing is proved by a total that stays the same.
 */
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/controls/BRXRadioButton.h"
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;
using Key = NSEvent::Key;

class ButtonTest : public UITest {
protected:
    /// Puts a control on show whose actions are counted.
    template <class Control, class... Arguments>
    Ref<Control> placeCounting(Arguments... arguments) {
        auto control = make<Control>(arguments...);
        // Every control placed this way in one test adds to the same counter, whether the action
        // came from the pointer, a key or accessibility.
        control->actionBlock = [this](auto&) { ++actions; };
        place(control);
        return control;
    }

    int actions = 0;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseInsideAnEnabledButton) {
    using enum BRXControlState;
    const auto button = placeCounting<BRXTextButton>(BRXTextButton::Settings{.title = "Scan"});
    // A state has to arrive in three places together: in the button, in its title label and in the
    // layer's fill, which is looked up in the button's own look for that state.
    const auto expectState = [&](BRXControlState state) {
        EXPECT_EQ(button->state(), state);
        EXPECT_EQ(button->firstTitleLabel()->state(), state);
        EXPECT_EQ(button->layer()->backgroundColor(), (*button->look().background)[state].value);
    };
    // The using-enum above brings an enumerator named hover into this scope, where it hides the
    // fixture's method, so the method has to be called by its qualified name.
    UITest::hover(*button);
    expectState(hover);
    mouseDown(*button);
    expectState(pressed);
    mouseUp();
    EXPECT_EQ(actions, 1);

    mouseDown(*button);
    // The pointer leaves while the button is still held down. The look falls back to normal at
    // once, and the release out there must not count as a click.
    UITest::hover(*button, CGPoint{300, 0});
    expectState(normal);
    mouseUp();

    mouseDown(*button);
    // Disabling comes between press and release, so the release must not complete the click. The
    // full click, the space key and the accessibility press that follow must fail as well, which
    // leaves the count at the 1 from the first click.
    button->setEnabled(false);
    mouseUp();
    click(*button);
    press(Key::space);
    expectState(disabled);
    EXPECT_FALSE(button->accessibilityPerformPress());
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonTest, OnlyTheKeyboardBringsTheRingAndTheReturnKey) {
    const auto button = placeCounting<BRXTextButton>(BRXTextButton::Settings{.title = "Scan"});
    // The sample lies 2 points outside the button's bounds, where the fill doesn't reach, so an
    // accent pixel there can come only from the ring.
    const auto hasRing = [&] { return pixel(*button, {30, -2}) == rgba(brx::accent()); };
    press(Key::tab);
    EXPECT_TRUE(hasRing());
    // Space and Return each fire once while the focus came from the keyboard, which makes 2.
    press(Key::space);
    press(Key::return_);
    EXPECT_EQ(actions, 2);

    // The click is the third action and takes the ring away. Return then does nothing, because a
    // focus that came by pointer doesn't give the button that key, and the count stays at 3.
    click(*button);
    EXPECT_FALSE(hasRing());
    press(Key::return_);
    EXPECT_EQ(actions, 3);
}

TEST_F(ButtonTest, TheRingHasARimOfTheBackgroundThatShowsItOnTheAccentColour) {
    const auto banner = make<NSView>();
    banner->layer()->setBackgroundColor(brx::accent());
    show(banner);
    const auto button = make<BRXTextButton>(BRXTextButton::Settings{.title = "Scan now"});
    addAutolayoutSubviews(*banner, {button});
    NSLayoutConstraint::activate(
        {button->centerXAnchor() == banner->centerXAnchor(), button->centerYAnchor() == banner->centerYAnchor()});
    press(Key::tab);
    // Going outwards from the edge, the samples cross the ring at 2 points, the rim at 4 and the
    // banner at 6. Ring and banner have the same colour, so without the rim between them the ring
    // would merge into the banner.
    EXPECT_EQ(pixel(*button, {30, -2}), rgba(brx::accent()));
    EXPECT_EQ(pixel(*button, {30, -4}), rgba(brx::background()));
    EXPECT_EQ(pixel(*button, {30, -6}), rgba(brx::accent())) << "the banner";
}

TEST_F(ButtonTest, AButtonSurvivesAnActionThatReleasesIt) {
    // The weak reference is what tells at the end whether the button is gone, without keeping it
    // alive itself.
    Weak<BRXTextButton> weak;
    {
        const auto button = make<BRXTextButton>();
        // The action clears itself while it runs and takes the button out of its parent. The
        // captured string of 64 characters is too long for the usual in-place storage of short
        // strings, so reading it afterwards checks that the closure still exists. Calling
        // isEnabled() does the same for the button. Both must hold for the count to become 1.
        button->actionBlock = [this, text = std::string(64, 'x')](BRXStatefulView& sender) {
            sender.actionBlock = nullptr;
            sender.removeFromSuperview();
            actions += text.size() == 64 && sender.isEnabled();
        };
        place(button);
        weak = button;
    }
    // The local reference ended with the block above, so the button now lives on only through the
    // view tree, until its own action removes it.
    EXPECT_TRUE(weak.get()->accessibilityPerformPress());
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(weak);
}

TEST_F(ButtonTest, AClickGoesToTheFrontmostControlAlone) {
    // The card is a button too and counts in the fixture's counter, while the child counts in a
    // local one, so it shows which of the two took a click.
    const auto card = placeCounting<BRXSimpleButton>();
    addExactConstraints(*card, 300, 100);
    int childActions = 0;
    const auto child =
        make<BRXTextButton>(BRXTextButton::Settings{.title = "Fix", .action = [&](auto&) { ++childActions; }});
    emplaceContentView(*card, child, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, false);
    settle();

    click(*child);
    // Disabling the card doesn't disable the button inside it: the second click still reaches the
    // child and brings its count to 2.
    card->setEnabled(false);
    click(*child);
    EXPECT_EQ(childActions, 2);

    card->setEnabled(true);
    // A plain stateful view now lies over the child. The click aimed at the child ends at that
    // view and reaches neither the child behind it nor the card, although the card is enabled
    // again. The counts stay at 2 and 0.
    emplaceContentView(*card, make<BRXStatefulView>(), false);
    settle();
    click(*child);
    EXPECT_EQ(childActions, 2);
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, AStackButtonFitsItsContentAndYieldsToRequiredConstraints) {
    const auto button =
        placeCounting<BRXStackButton>(BRXStackButton::Settings{.title = "Open the scan report", .size = Size::large});
    const auto label = button->firstTitleLabel();
    const CGFloat text = label->frame().width();
    // At this size the button is as wide as its text plus 40 points, and 40 points high.
    EXPECT_EQ(button->frame().size, (CGSize{text + 40, 40}));

    // The insets run top, left, bottom, right, so there are 32 points before the label and 24
    // after it.
    button->style().apply({.stackPaddings = NSEdgeInsets{0, 32, 0, 24}});
    button->style().apply({.stackHorizontalAlignment = NSLayoutAttribute::leading});
    const auto width = button->widthAnchor() == 400;
    width->setActive(true);
    settle();
    EXPECT_EQ(placeIn(*label, *button).minX(), 32);
    EXPECT_EQ(label->frame().width(), text);

    // The required width wins over the label's natural one: 100 - 32 - 24 leaves 44 points for the
    // text.
    width->setConstant(100);
    settle();
    EXPECT_EQ(label->frame().width(), 44);
}

TEST_F(ButtonTest, AStackButtonWhoseContentHasNoHeightKeepsToItsMinimumInAColumnWithRoomToSpare) {
    // The icon hangs from the top of its holder, whose height nothing sets.
    const auto icon = make<NSView>();
    const auto holder = make<NSView>();
    emplaceContentView(*holder, icon, {NSLayoutAttribute::leading, NSLayoutAttribute::top, NSLayoutAttribute::trailing},
                       true);
    NSLayoutConstraint::activate({icon->widthAnchor() == 24, icon->heightAnchor() == 24});
    const auto button =
        make<BRXStackButton>(BRXStackButton::Settings{.content = {BRXStackContentWrapper::view(holder)}});
    button->style().apply({.stackPaddings = NSEdgeInsets{8, 8, 8, 8}});
    // The minimum equals the icon's 24 points plus the padding of 8 above and below. Since the
    // holder's own height is open, a layout that shared out spare room could stretch the button
    // instead of keeping it at 40.
    button->style().apply(BRXStackButton::Dimensions{.minimumHeight = 40});
    const auto below = make<BRXStackButton>(BRXStackButton::Settings{.title = "Settings"});
    const auto column = make<NSStackView>();
    column->setOrientation(NSUserInterfaceLayoutOrientation::vertical);
    // The two views sit at opposite ends of a column 400 points high, one from 0 and the other
    // down to 400.
    column->addView(button, NSStackViewGravity::leading);
    column->addView(below, NSStackViewGravity::trailing);
    show(column, {200, 400});
    settle();

    EXPECT_EQ(button->frame().height(), 40) << "the room between the column's ends goes between them";
    EXPECT_EQ(placeIn(*button, *column).minY(), 0);
    EXPECT_EQ(placeIn(*below, *column).maxY(), 400);
}

TEST_F(ButtonTest, RestylingReachesOnlyContentWithoutALookOfItsOwn) {
    const auto dots = vectorImages::ic16x4ControlsMoreHoriz();
    const auto button = make<BRXStackButton>(BRXStackButton::Settings{
        .title = "Plain",
        .vectorImage = dots,
        .content = {BRXStackContentWrapper::label("Red", BRXFontSettings(BRXBrandFont::h4, NSColor::red()))},
        .style = Style::secondary});
    // The title and the first image were given no colours, so they take those of the new style.
    // The label that came with its own font settings stays red.
    button->apply(Style::primary, Size::small);
    const NSColor onAccent = brx::on(BRXThemeColorBase::accent);
    EXPECT_EQ(button->firstTitleLabel()->textColor(), onAccent);
    EXPECT_EQ(button->firstImageView()->style().vectorTint()->normal, onAccent);
    EXPECT_EQ(button->views().back().as<NSTextField>()->textColor(), NSColor::red());

    // The new content has no text at all, yet the button must still have a name for accessibility,
    // so it keeps the one from its title.
    button->setContent({BRXStackContentWrapper::image(dots)});
    EXPECT_EQ(button->accessibilityName(), "Plain");
}

TEST_F(ButtonTest, AButtonWithoutItsLabelIsNamedByTheLabelThatItsOwnerKeeps) {
    const auto button = make<BRXStackButton>(BRXStackButton::Settings{.title = "Icons only"});
    // This reference keeps the label alive once setContent() has taken it out of the button, and
    // the button goes on reading its name from it.
    const Ref<BRXStatefulLabel> kept = button->firstTitleLabel();
    button->setContent({BRXStackContentWrapper::image(vectorImages::ic16x4ControlsMoreHoriz())});
    kept->setStringValue("Icons and titles");
    EXPECT_EQ(button->accessibilityName(), "Icons and titles") << "the owner renamed it while it was out of view";

    button->setTitle("");
    EXPECT_EQ(button->accessibilityName(), "") << "a title set since replaces it";
}

TEST_F(ButtonTest, AClickChangesAChoiceUnlessThatIsLeftToTheAction) {
    using enum NSControlStateValue;
    // Each row gives the state before the click, the state expected after it, and whether the
    // control changes by itself. A mixed check box goes to on, a radio button that is on stays on,
    // and the row with false stays off because the change is left to the action.
    const struct {
        Ref<BRXChoiceButton> control;
        NSControlStateValue before, after;
        bool changesOnClick = true;
    } cases[] = {
        {make<BRXCheckBox>(), off, on},         {make<BRXCheckBox>(), on, off},    {make<BRXCheckBox>(), mixed, on},
        {make<BRXCheckBox>(), off, off, false}, {make<BRXRadioButton>(), off, on}, {make<BRXRadioButton>(), on, on},
    };
    for (const auto& [control, before, after, changesOnClick] : cases) {
        std::vector<NSAccessibilityValue> seen;
        // The value is read inside the action, so it also proves that the state changes before the
        // action is called. Exactly one entry is expected: setting the state from code below adds
        // none, and a click that changes nothing still reports.
        control->actionBlock = [&](BRXStatefulView& sender) { seen.push_back(sender.accessibilityValue()); };
        control->changeStateOnClick = changesOnClick;
        control->setSelectionState(before);
        place(control);
        click(*control);
        EXPECT_EQ(seen, std::vector<NSAccessibilityValue>{after});
    }
}

TEST_F(ButtonTest, ABusySwitchIgnoresClicksAndMovesOnlyOnSuccess) {
    const auto toggle = placeCounting<BRXAnimatedToggleButton>();
    toggle->useBusyStates = true;
    // The failing round has to come first, because each round starts by expecting the switch to be
    // off.
    for (const bool succeeds : {false, true}) {
        click(*toggle);
        // The first click makes the switch busy and the second is ignored, so each round adds one
        // action and the total is 2.
        click(*toggle);
        EXPECT_TRUE(toggle->isBusy());
        EXPECT_FALSE(toggle->isSelected());
        toggle->finishBusy(succeeds, true);
        // The switch is no longer busy here, so this call must have no effect. In the failing
        // round it would otherwise turn the switch on.
        toggle->finishBusy(true, true);
        EXPECT_EQ(toggle->isSelected(), succeeds);
    }
    EXPECT_EQ(actions, 2);
    movePointerAway();
    advance(1);
    EXPECT_EQ(pixel(*toggle, {10, 12}), rgba(brx::accent()));

    // Without busy states the click takes effect at once and turns the switch off again.
    toggle->useBusyStates = false;
    click(*toggle);
    EXPECT_FALSE(toggle->isSelected());
}

TEST_F(ButtonTest, TabsReportOnlyWhatThePersonChanges) {
    const auto tabs = make<BRXSelectionView>();
    std::vector<std::size_t> chosen;
    tabs->action = [&](std::size_t index) { chosen.push_back(index); };
    tabs->setItems({{"One"}, {"Two"}, {"Three"}});
    place(tabs);
    tabs->setSelectedIndex(1);
    // There are three tabs, so index 9 is out of range and the selection stays at 1, where the Tab
    // key then finds the focus. Neither of the two calls shows up among the reports.
    tabs->setSelectedIndex(9);

    press(Key::tab);
    EXPECT_TRUE(tabs->buttons()[1]->isFirstResponder());
    press(Key::rightArrow);
    press(Key::rightArrow);
    click(*tabs->buttons()[0]);
    click(*tabs->buttons()[1]);
    // Two arrows and two clicks give only three reports, since an input that leaves the selection
    // where it is isn't reported.
    EXPECT_EQ(chosen, (std::vector<std::size_t>{2, 0, 1}));
}

TEST_F(ButtonTest, ATextFieldIsALinkOnlyWhileItHasACallback) {
    const auto link = make<BRXStatefullTextField>();
    link->setStringValue("Skip for now");
    place(link);
    click(*link);
    EXPECT_EQ(link->state(), BRXControlState::normal);
    EXPECT_EQ(link->accessibilityRole(), NSAccessibilityRole::staticText);

    // Setting the callback is all that turns the text into a link: role, hover state, click and
    // space key follow from it.
    link->clickCallback = [this](auto&) { ++actions; };
    click(*link);
    press(Key::space);
    EXPECT_EQ(link->state(), BRXControlState::hover);
    EXPECT_EQ(link->accessibilityRole(), NSAccessibilityRole::link);
    mouseDown(*link);
    // The drag off the link ends the press without a click, so the count stays at the 2 from the
    // click and the space key.
    hover(*link, CGPoint{300, 0});
    mouseUp();
    EXPECT_EQ(actions, 2);
}

} // namespace
} // namespace orvane
