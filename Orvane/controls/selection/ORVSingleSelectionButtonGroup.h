#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"

namespace orvane {

/// Hears of every view that a selection pass of an `ORVSingleSelectionButtonGroup` touches, before its state changes.
class ORVSingleSelectionButtonGroupDelegate {
public:
    virtual void didSelect(BRXStatefulView& button, int at) = 0;
    virtual void didDeselect(BRXStatefulView& button) = 0;

protected:
    ~ORVSingleSelectionButtonGroupDelegate() = default;
};

/// Keeps at most one of a list of stateful views selected. It is the action of every view in the list, and tells its
/// delegate of each view that a pass touches, also of those whose state stays: selecting the selected view again
/// tells of it again.
///
/// The views' action blocks don't keep the group alive, so its owner keeps it while they can be clicked.
class ORVSingleSelectionButtonGroup final : public Object {
public:
    /// Sets the views' states for the index, as `update` does, with no delegate yet to tell.
    ORVSingleSelectionButtonGroup(std::vector<Ref<BRXStatefulView>> buttons, std::optional<int> preselectedIndex);

    Weak<ORVSingleSelectionButtonGroupDelegate> delegate;

    const std::vector<Ref<BRXStatefulView>>& buttons() const { return buttons_; }
    /// Takes the action away from the former views and gives it to the new ones. Without an index, or with one past
    /// the end, their states stay as they are; a negative one deselects them all. Their enabled flags stay.
    void update(std::vector<Ref<BRXStatefulView>> buttons, std::optional<int> preselectedIndex);

    /// As a click on it would. A view that is not in the list is ignored.
    void select(BRXStatefulView& button);
    /// An index past the end is ignored; a negative one deselects every view.
    void selectAt(int at);
    /// Each view is deselected before the delegate hears of it.
    void deselectAll();

    bool isEnabled() const { return isEnabled_; }
    /// Enables or disables every view in the list.
    void setEnabled(bool enabled);

private:
    void runPass(int selected);

    std::vector<Ref<BRXStatefulView>> buttons_;
    bool isEnabled_ = true;
};

} // namespace orvane
