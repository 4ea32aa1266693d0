/*
 * Exercises the selection controls from the bare button group up to the radio group view. A
 * descriptor made by one helper feeds the check box, toggle and radio button tests, which place
 * the resulting view, click the widget inside it and read back states, frames and accessibility
 * texts. Order matters in several of them: a listener writes down when the group calls its
 * delegate, and the radio group's observer checks that a report was made before the new choice is
 * published. Others check what still happens once a group or control has been released.
 */
#include "Orvane/controls/selection/ORVRadioButtonGroupView.h"
#include "Orvane/controls/selection/ORVRadioButtonWrapper.h"
#include "Orvane/controls/selection/ORVSelectionControl.h"
#include "Orvane/controls/selection/ORVSingleSelectionButtonGroup.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

// The values are positional and must keep the order of the descriptor's fields. Tests start from
// this plain descriptor and set by name just the fields they are about.
SelectionControlDescriptor choice(std::string title, std::optional<std::string> subtitle = std::nullopt) {
    return {std::move(title), std::move(subtitle), "choice",     std::nullopt, nullptr, false, 0,
            nullptr,          std::nullopt,        std::nullopt, std::nullopt};
}

// Writes down each delegate call with the view's index and whether the view was selected at that
// moment. The note "(was on)" therefore shows if the call came before or after the state changed.
class Listener final : public Object, public ORVSingleSelectionButtonGroupDelegate {
public:
    explicit Listener(const std::vector<Ref<BRXStatefulView>>& buttons) : buttons_(buttons) {}
    void didSelect(BRXStatefulView& button, int at) override {
        heard.push_back("select " + std::to_string(at) + (button.isSelected() ? " (was on)" : ""));
    }
    // This call brings no index, so it is looked up in the listener's own list; a view that is not
    // in it would be written down with the list's size.
    void didDeselect(BRXStatefulView& button) override {
        const auto index = std::ranges::find(buttons_, &button) - buttons_.begin();
        heard.push_back("deselect " + std::to_string(index) + (button.isSelected() ? " (was on)" : ""));
    }

    std::vector<std::string> heard;

private:
    std::vector<Ref<BRXStatefulView>> buttons_;
};

using Selection = HostTest;

TEST_F(Selection, AGroupTellsOfEveryViewThatAPassTouchesBeforeItChanges) {
    const std::vector<Ref<BRXStatefulView>> views{make<BRXStatefulView>(), make<BRXStatefulView>(),
                                                  make<BRXStatefulView>()};
    // The initial choice is made here, before a delegate is set, so it does not appear among the
    // calls heard.
    const auto group = make<ORVSingleSelectionButtonGroup>(views, 1);
    EXPECT_TRUE(views[1]->isSelected());
    const auto listener = make<Listener>(views);
    group->delegate = listener;

    views[1]->performUserAction();
    group->selectAt(-1);
    group->selectAt(3);
    // This view belongs to no group, so it cannot be found and the selection must stay as it is.
    group->select(*make<BRXStatefulView>());
    // View 1 is no longer marked as on in this pass, because the pass for -1 has already cleared
    // it.
    group->selectAt(0);
    // View 0 is selected at this point, yet its call carries no "(was on)": here the views change
    // first and the delegate hears of it afterwards, the reverse of a selecting pass.
    group->deselectAll();
    EXPECT_THAT(listener->heard, ElementsAre("deselect 0", "select 1 (was on)", "deselect 2",   // The same again.
                                             "deselect 0", "deselect 1 (was on)", "deselect 2", // Nothing matches -1.
                                             "select 0", "deselect 1", "deselect 2", // 3 and the stranger do nothing.
                                             "deselect 0", "deselect 1", "deselect 2")); // Told after the change.

    group->setEnabled(false);
    EXPECT_FALSE(views[2]->isEnabled());
    const auto later = make<BRXStatefulView>();
    // Replacing the views does not carry the disabled state over to the new one, and the old views
    // lose their action blocks, so they can no longer reach the group.
    group->update({later}, std::nullopt);
    EXPECT_TRUE(later->isEnabled());
    EXPECT_FALSE(views[0]->actionBlock);
    listener->heard.clear();
    later->performUserAction();
    EXPECT_THAT(listener->heard, ElementsAre("select 0"));

    // Its views' actions do nothing once the group is gone.
    const auto stray = make<BRXStatefulView>();
    // The group is a temporary that is gone at the end of this statement, while the view lives on.
    make<ORVSingleSelectionButtonGroup>(std::vector<Ref<BRXStatefulView>>{stray}, std::nullopt);
    stray->performUserAction();
    EXPECT_FALSE(stray->isSelected());
}

TEST_F(Selection, ACheckBoxControlShowsTitleAndDescriptionAndReportsClicksToItsOwner) {
    auto descriptor = choice("Scan archives", "Looks inside compressed files");
    descriptor.tooltip = "Ignored here";
    // One level of indentation puts the check box at 28 in the view.
    descriptor.indentation = 1;
    const auto control = make<ORVSelectionControl>(ORVSelectionControl::Kind::checkBox);
    const auto view = control->makeWrapperView(descriptor, std::nullopt);
    addSizeConstraints(*view, 300, std::nullopt);
    place(view);
    std::vector<bool> clicks;
    // The selection is read while the click is being reported, so the list also shows that the new
    // state is already in place by then.
    control->actionBlock = [&](ORVSelectionControl& sender) { clicks.push_back(sender.isSelected()); };
    const auto box = findAll<BRXCheckBox>(*view).at(0);
    EXPECT_EQ(placeIn(*box, *view).minX(), 28);
    EXPECT_FALSE(control->tooltipButton());
    EXPECT_EQ(box->accessibilityHelp(), "Looks inside compressed files");
    click(*box);
    EXPECT_THAT(clicks, ElementsAre(true));
    EXPECT_TRUE(takeReportLines().empty());

    // The mixed state counts as not selected.
    box->setSelectionState(NSControlStateValue::mixed);
    EXPECT_FALSE(control->isSelected());
    control->setUseBusyStates(true);
    // With busy states in use, the click is reported but the box keeps its mixed state, so the
    // owner hears false. The state moves on when the owner calls select.
    click(*box);
    EXPECT_EQ(box->selectionState(), NSControlStateValue::mixed);
    EXPECT_THAT(clicks, ElementsAre(true, false));
    control->select(true, true);
    EXPECT_EQ(box->selectionState(), NSControlStateValue::on);

    // A control that is gone hears of no click on the widget that it left behind.
    auto gone = make<ORVSelectionControl>(ORVSelectionControl::Kind::toggle);
    const auto leftBehind = gone->makeWrapperView(descriptor, std::nullopt);
    gone->actionBlock = [&](ORVSelectionControl&) { clicks.push_back(true); };
    // Drops the control but not its view, which the test still holds.
    gone = nullptr;
    place(leftBehind);
    const auto toggle = findAll<BRXAnimatedToggleButton>(*leftBehind).at(0);
    click(*toggle);
    // The toggle still switches itself, but the count of clicks stays at the two from the check
    // box.
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Selection, AToggleControlLaysOutItsRowAndFadesItsLabelsWhenDisabled) {
    auto descriptor = choice("Real-time protection", "");
    descriptor.tooltip = "Checks files as they are opened";
    // The red of this style lasts until the control is disabled and enabled again; from then on
    // the title has the theme's primary colour.
    descriptor.titleStyle = BRXFontSettings(BRXBrandFont::h1, NSColor::red());
    descriptor.indentation = 1;
    const auto control = make<ORVSelectionControl>(ORVSelectionControl::Kind::toggle);
    const auto view = control->makeWrapperView(descriptor, 750);
    // The second argument of makeWrapperView ends up as the horizontal hugging priority of the
    // stack.
    EXPECT_EQ(dynamic_cast<NSStackView&>(*view).huggingPriority(NSUserInterfaceLayoutOrientation::horizontal), 750);
    addSizeConstraints(*view, 400, std::nullopt);
    place(view);
    const auto toggle = findAll<BRXAnimatedToggleButton>(*view).at(0);
    EXPECT_EQ(toggle->accessibilityHelp(), "");
    EXPECT_EQ(toggle->frame().size, (CGSize{44, 24}));
    EXPECT_EQ(placeIn(*control->textAlignView(), *view).minX(), 32);
    ASSERT_TRUE(control->tooltipButton());
    EXPECT_EQ(control->tooltipButton()->accessibilityIdentifier(), "choice.tooltip");
    // Assistive tools meet just the toggle and its tooltip button; the labels are left out of the
    // tree, since their text would be read twice.
    EXPECT_THAT(NSAccessibilityUnignoredChildren({view}), ElementsAre(toggle, control->tooltipButton()));

    const auto& title = dynamic_cast<NSTextField&>(*control->textAlignView());
    control->setEnabled(false);
    EXPECT_EQ(title.textColor(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled));
    control->setEnabled(true);
    EXPECT_EQ(title.textColor(), brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::primary));

    control->setUseBusyStates(true);
    // The click leaves the toggle busy until a component state is applied. Running then switches
    // it on and enables it, and Unavailable does the opposite of both.
    click(*toggle);
    EXPECT_TRUE(toggle->isBusy());
    control->apply(componentStates::Running{});
    EXPECT_FALSE(toggle->isBusy());
    EXPECT_TRUE(control->isSelected() && control->isEnabled());
    control->apply(componentStates::Unavailable{});
    EXPECT_FALSE(control->isSelected() || control->isEnabled());
}

TEST(SelectionDescriptor, ACopyDropsWhatItHidesAndTheHeaderLookWithTheIcon) {
    auto descriptor = choice("Title", "Subtitle");
    descriptor.asHeader = true;
    descriptor.indentation = 2;
    // With nothing to hide, the copy equals its source, header flag and indentation included.
    EXPECT_EQ(SelectionControlDescriptor(descriptor, {}), descriptor);
    // The icon is listed twice to show that duplicates do no harm. Hiding it also clears the
    // header flag, while the indentation of 2 is kept.
    const SelectionControlDescriptor copy(descriptor, {SelectionControlDescriptor::HidingOptions::icon,
                                                       SelectionControlDescriptor::HidingOptions::subtitle,
                                                       SelectionControlDescriptor::HidingOptions::icon});
    EXPECT_FALSE(copy.asHeader);
    EXPECT_EQ(copy.subtitle, std::nullopt);
    EXPECT_EQ(copy.indentation, 2);
    // Changing the indentation starts from the reduced copy, so the hidden subtitle does not come
    // back.
    EXPECT_EQ(copy.withIndentation(0).subtitle, std::nullopt);
    EXPECT_EQ(copy.withIndentation(0).indentation, 0);
}

// A minimal radio option whose value serves both as its identity and as its title.
struct Option final : Object, ORVRadioButtonProtocol {
    Option(std::string value, bool isEnabled = true) : value(std::move(value)), isEnabled(isEnabled) {}
    ORVRadioButtonOptionValue optionValue() const override { return value; }
    SelectionControlDescriptor optionDescriptor() const override { return choice(value, "About " + value); }
    bool enabled() const override { return isEnabled; }
    std::string value;
    bool isEnabled;
};

TEST_F(Selection, ARadioButtonSitsBesideItsTitleWithTheAccessoryAfterItAndTheDescriptionUnder) {
    auto descriptor = choice("Quick scan", "The places where threats usually hide");
    const auto accessory = make<NSView>();
    addSizeConstraints(*accessory, 16, 16);
    descriptor.titleAccessoryView = accessory;
    descriptor.indentation = 2;
    const auto button = make<BRXRadioButton>();
    const auto wrapper = ORVRadioButtonWrapper::createWrapper(*button, descriptor);
    place(wrapper);
    const auto labels = findAll<NSTextField>(*wrapper);
    ASSERT_EQ(labels.size(), 2u);
    const auto &title = *labels[0], &description = *labels[1];
    // The button starts at 0 although the descriptor asks for two levels of indentation, so the
    // wrapper itself does not apply them.
    EXPECT_EQ(placeIn(*button, *wrapper).origin, (CGPoint{0, 2}));
    EXPECT_EQ(placeIn(title, *wrapper).minX(), button->frame().maxX() + 8);
    EXPECT_EQ(placeIn(*accessory, *wrapper).minX(), placeIn(title, *wrapper).maxX() + 8);
    EXPECT_EQ(placeIn(description, *wrapper).minY(), placeIn(title, *wrapper).maxY() + 4);
    // The description ends exactly at the bottom, so the wrapper adds no space beneath it.
    EXPECT_EQ(placeIn(description, *wrapper).maxY(), wrapper->frame().height());
    // Unlike a check box's, the description is as strong as the title.
    EXPECT_EQ(description.textColor(), title.textColor());
    EXPECT_EQ(button->accessibilityTitle(), "Quick scan");
    EXPECT_EQ(button->accessibilityHelp(), "The places where threats usually hide");
}

TEST_F(Selection, ARadioGroupReportsAClickThenPublishesTheNewChoice) {
    const auto group = make<ORVRadioButtonGroupView>(reporting().appended("schedule"));
    // The first option is disabled, so the initial mark has to fall on the second.
    const std::vector<Ref<ORVRadioButtonProtocol>> options{make<Option>("daily", false), make<Option>("weekly"),
                                                           make<Option>("monthly")};
    group->setOptions(options, true, false);
    place(group);
    std::vector<std::string> published;
    const auto subscription = group->selected->observe([&](const auto&) {
        // Taking the lines inside the observer proves the order: exactly one report must be there
        // at the moment the choice is published.
        published.emplace_back(takeReportLines().size() == 1 ? "after the report" : "without a report");
    });
    const auto buttons = findAll<BRXRadioButton>(*group);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->selectionState(), NSControlStateValue::on);
    // The mark set at the start is not published; the value stays empty until someone chooses.
    EXPECT_FALSE(group->selected->value());
    EXPECT_TRUE(group->views(NSStackViewGravity::leading).back().as<BRXSeparator>());

    click(*buttons[2]);
    // Clicking the chosen button again, selecting an option that is not in the group and selecting
    // null all publish nothing, so one entry remains.
    click(*buttons[2]);
    group->select(make<Option>("yearly"));
    group->select(nullptr);
    EXPECT_THAT(published, ElementsAre("after the report"));
    EXPECT_EQ(buttons[1]->selectionState(), NSControlStateValue::off);
    EXPECT_EQ(group->selected->value(), options[2]);
    // The button sits two levels below the view that the group keeps for its option.
    EXPECT_EQ(group->viewForOption(*options[1]).get(), buttons[1]->superview()->superview());
    EXPECT_FALSE(group->viewForOption(Option("yearly")));

    group->setOptions({}, true, true);
    EXPECT_TRUE(group->views(NSStackViewGravity::leading).empty());
    // Passing true as the last argument leaves out the separator that closed the list above.
    group->setOptions(options, true, true);
    EXPECT_FALSE(group->views(NSStackViewGravity::leading).back().as<BRXSeparator>());
    // The choice has outlived the emptied list and is still the same object.
    EXPECT_EQ(group->selected->value(), options[2]);
}

} // namespace
} // namespace orvane
