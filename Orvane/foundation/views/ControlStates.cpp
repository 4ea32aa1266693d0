/*
 * Carries component, selection and activity states over to the kit's controls. An activity is a
 * pair of calls: startActivity disables the button and shows a spinner in it, and finishActivity
 * enables the button and hides that spinner. Nothing is stored here between the two; the spinner
 * is found again among the button's views.
 */
#include "Orvane/foundation/views/ControlStates.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

Ref<BRXCircularProgressView> spinnerIn(const BRXStackButton& button) {
    for (const auto& view : button.views()) {
        if (auto spinner = view.as<BRXCircularProgressView>())
            return spinner;
    }
    return nullptr;
}

// Nothing is spoken while the view is in no window, because the announcement needs one.
void announce(const std::string& text, const NSView& from) {
    if (NSWindow* window = from.window())
        BRXAccessibility::announce(text, *window);
}

} // namespace

void apply(BRXAnimatedToggleButton& toggle, const ComponentStates& componentState) {
    const bool isRunning = std::holds_alternative<componentStates::Running>(componentState);
    toggle.setBusy(false);
    // A stopped component gives an enabled switch that is off; a state other than running or
    // stopped gives a disabled one, also off.
    toggle.setEnabled(isRunning || std::holds_alternative<componentStates::Stopped>(componentState));
    toggle.setSelected(isRunning);
}

void reflect(BRXCheckBox& checkBox, HXTableSelectableItemsOverAllSelectionStates selectionState) {
    using enum HXTableSelectableItemsOverAllSelectionStates;
    if (selectionState == mixed)
        checkBox.setSelectionState(BRXCheckBox::SelectionState::mixed);
    else if (selectionState != hidden)
        select(checkBox, selectionState == on);
    // Set in every case, so that a box hidden earlier reappears. While hidden, the box keeps its
    // previous selection state.
    checkBox.setHidden(selectionState == hidden);
}

void select(BRXChoiceButton& button, bool by) {
    using enum BRXChoiceButton::SelectionState;
    button.setSelectionState(by ? on : off);
}

void toggle(BRXCheckBox::SelectionState& state) {
    using enum BRXCheckBox::SelectionState;
    state = state == on ? off : on;
}

void startActivity(BRXStackButton& button, const std::string& withText) {
    button.setTitle(withText);
    announce(withText, button);
    button.setEnabled(false);

    auto spinner = spinnerIn(button);
    // A spinner left by an earlier activity is used again; inserting one at each start would pile
    // them up.
    if (!spinner) {
        spinner = ORVViewFactory::CreateSmallSpinner();
        button.insert(spinner, BRXStackButton::InsertMode::prepend, NSStackViewGravity::center);
    }
    spinner->setHidden(false);
    spinner->startAnimating();
}

void finishActivity(BRXStackButton& button, const std::string& withAnnouncement, std::optional<std::string> newTitle) {
    button.setEnabled(true);
    announce(withAnnouncement, button);
    if (newTitle)
        button.setTitle(std::move(*newTitle));
    // A button without a spinner is just enabled and announced.
    if (const auto spinner = spinnerIn(button)) {
        spinner->stopAnimating();
        spinner->setHidden(true);
    }
}

} // namespace orvane
