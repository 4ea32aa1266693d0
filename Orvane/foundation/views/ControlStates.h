#pragma once

#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/controls/BRXChoiceButton.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/Halvex/models/ComponentStates.h"
#include "host/Halvex/models/HXTableSelectableItemsOverAllSelectionStates.h"

// The host's states, shown on the kit's controls. None of these runs a control's action.

namespace orvane {

/// Ends any busy state. The switch is on while the component runs, and enabled while it runs or is stopped.
void apply(BRXAnimatedToggleButton& toggle, const ComponentStates& componentState);

/// Shows how much of a list is selected, or hides the box where the list offers no selection.
void reflect(BRXCheckBox& checkBox, HXTableSelectableItemsOverAllSelectionStates selectionState);
/// Turns a check box or a radio button on or off.
void select(BRXChoiceButton& button, bool by);
/// On becomes off. Both off and mixed become on.
void toggle(BRXCheckBox::SelectionState& state);

/// Disables the button, puts a spinner before the new title and has a screen reader speak that.
void startActivity(BRXStackButton& button, const std::string& withText);
/// Enables the button and hides its spinner. Without a new title it keeps that of the activity.
void finishActivity(BRXStackButton& button, const std::string& withAnnouncement,
                    std::optional<std::string> newTitle = std::nullopt);

} // namespace orvane
