/*
 * Runs single selection over a list of views by installing itself as the action of each. Clicks,
 * select and selectAt all end in one pass over the list, which tells the delegate of each view and
 * then sets that view's state. Callbacks can reach back into the group, so the passes work on
 * copies of the list.
 */
#include "Orvane/controls/selection/ORVSingleSelectionButtonGroup.h"

#include <algorithm>

namespace orvane {

ORVSingleSelectionButtonGroup::ORVSingleSelectionButtonGroup(std::vector<Ref<BRXStatefulView>> buttons,
                                                             std::optional<int> preselectedIndex)
    : buttons_(buttons) {
    update(std::move(buttons), preselectedIndex);
}

void ORVSingleSelectionButtonGroup::update(std::vector<Ref<BRXStatefulView>> buttons,
                                           std::optional<int> preselectedIndex) {
    // The former views are cleared before the new ones are wired, so a view in both lists ends up
    // with its action.
    for (const auto& button : buttons_)
        button->actionBlock = nullptr;
    buttons_ = std::move(buttons);
    for (const auto& button : buttons_)
        button->actionBlock = weakly(this, [this](BRXStatefulView& sender) { select(sender); });
    // std::ssize is signed, so -1 passes this test and the pass, matching no view, deselects them
    // all; with 3 views, 3 is refused.
    if (preselectedIndex && *preselectedIndex < std::ssize(buttons_))
        runPass(*preselectedIndex);
}

void ORVSingleSelectionButtonGroup::select(BRXStatefulView& button) {
    const auto found = std::ranges::find(buttons_, &button);
    if (found != buttons_.end())
        runPass(static_cast<int>(found - buttons_.begin()));
}

void ORVSingleSelectionButtonGroup::selectAt(int at) {
    if (at < std::ssize(buttons_))
        runPass(at);
}

void ORVSingleSelectionButtonGroup::runPass(int selected) {
    // A callback may release the group's last owner or call update, so the group is held and the
    // list copied for the whole pass.
    const Ref held = this;
    const auto buttons = buttons_;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const auto& button = buttons[index];
        const auto listener = delegate.lock();
        if (index == selected) {
            if (listener)
                listener->didSelect(*button, selected);
            button->setSelected(true);
        } else {
            if (listener)
                listener->didDeselect(*button);
            button->setSelected(false);
        }
    }
}

void ORVSingleSelectionButtonGroup::deselectAll() {
    const Ref held = this;
    for (const auto& button : std::vector(buttons_)) {
        button->setSelected(false);
        if (const auto listener = delegate.lock())
            listener->didDeselect(*button);
    }
}

void ORVSingleSelectionButtonGroup::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    for (const auto& button : std::vector(buttons_))
        button->setEnabled(enabled);
}

} // namespace orvane
