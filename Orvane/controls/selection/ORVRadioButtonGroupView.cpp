/*
 * Keeps a column of radio buttons in step with a list of options. `options_` and `buttons_` run in
 * parallel, the same index meaning the same option, and `setOptions` rebuilds both along with the
 * rows. A click and a call from code both end in `select`, which finds the option by its value,
 * publishes it if it is new, and then sets every button.
 */
#include "Orvane/controls/selection/ORVRadioButtonGroupView.h"

#include "Orvane/controls/selection/ORVRadioButtonWrapper.h"
#include "Orvane/foundation/views/ControlStates.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"

#include <algorithm>

namespace orvane {

ORVRadioButtonGroupView::ORVRadioButtonGroupView(Reporting reporting) : reporting(std::move(reporting)) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setOrientation(NSUserInterfaceLayoutOrientation::vertical);
    setAlignment(NSLayoutAttribute::leading);
    setSpacing(8);
    setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);
    setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::vertical);
}

void ORVRadioButtonGroupView::setOptions(std::vector<Ref<ORVRadioButtonProtocol>> options, bool interleaved,
                                         bool removeLast) {
    options_ = std::move(options);
    buttons_.clear();
    for (const auto& option : options_) {
        const auto button = make<BRXRadioButton>();
        button->setEnabled(option->enabled());
        // The action holds the group weakly but its option strongly. The click is reported before
        // the choice is published, so observers of `selected` run after the report.
        button->actionBlock = weakly(this, [this, option](BRXStatefulView& sender) {
            reporting.reportButtonClick(sender);
            select(option);
        });
        buttons_.push_back(button);
    }
    // A disabled option is never the one shown as chosen here; if all are disabled, no button is
    // turned on.
    if (const auto first = std::ranges::find_if(buttons_, [](const auto& button) { return button->isEnabled(); });
        first != buttons_.end())
        (*first)->setSelectionState(NSControlStateValue::on);

    NSViews rows;
    for (std::size_t index = 0; index < options_.size(); ++index) {
        const auto row = HStack(
            {.spacing = 16,
             .alignment = NSLayoutAttribute::centerY,
             .views = {ORVRadioButtonWrapper::createWrapper(*buttons_[index], options_[index]->optionDescriptor())},
             .gravity = NSStackViewGravity::leading});
        row->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);
        row->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::vertical);
        rows.emplace_back(row);
        // Three options make six views, each row followed by a line; with `removeLast` five
        // remain.
        if (interleaved)
            rows.emplace_back(make<BRXSeparator>());
    }
    // Only the line after the last row goes; a list without rows has nothing to drop.
    if (interleaved && removeLast && !rows.empty())
        rows.pop_back();
    setViews(rows, NSStackViewGravity::leading);
}

// Compares values, not objects, so an equal option made elsewhere is found too. Among options with
// equal values the first wins, so values should be distinct within a group.
std::optional<std::size_t> ORVRadioButtonGroupView::indexOf(const ORVRadioButtonProtocol& option) const {
    const auto value = option.optionValue();
    const auto found =
        std::ranges::find_if(options_, [&](const auto& candidate) { return candidate->optionValue() == value; });
    return found == options_.end() ? std::nullopt : std::optional(found - options_.begin());
}

Ref<NSStackView> ORVRadioButtonGroupView::viewForOption(const ORVRadioButtonProtocol& option) const {
    const auto index = indexOf(option);
    if (!index)
        return nullptr;
    // Climbs from the button to its wrapper and from there to the row that `setOptions` built.
    // Another view between them would break this, so it has to change along with the nesting
    // there.
    NSView* wrapper = buttons_[*index]->superview();
    return wrapper ? Ref(dynamic_cast<NSStackView*>(wrapper->superview())) : nullptr;
}

void ORVRadioButtonGroupView::select(const Ref<ORVRadioButtonProtocol>& option) {
    if (!option)
        return;
    const auto index = indexOf(*option);
    if (!index)
        return;
    // Observers run during the assignment and may let go of the group's last owner; this keeps it
    // alive until the buttons are set.
    const Ref held = this;
    const auto current = selected->value();
    if (!current || current->optionValue() != option->optionValue())
        selected->assign(option);
    // Done even when nothing was published, because the buttons can differ from `selected`:
    // `setOptions` turns one on without publishing it.
    for (std::size_t position = 0; position < buttons_.size(); ++position)
        orvane::select(*buttons_[position], position == *index);
}

} // namespace orvane
