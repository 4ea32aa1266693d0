/*
 * Builds a row of three radio buttons that switch each other off through a shared list and report
 * the picked outcome to a callback.
 */
#include "examples/gallery/pages/features/SampleOutcomeChoice.h"

#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXRadioButton.h"

namespace orvane::gallery {

Ref<NSStackView> makeOutcomeChoice(const std::function<void(SampleOutcome)>& choose) {
    const std::pair<const char*, SampleOutcome> choices[] = {
        {"Answers at once", SampleOutcome::succeed},
        {"Answers slowly", SampleOutcome::beSlow},
        {"Fails", SampleOutcome::fail},
    };
    NSViews buttons;
    // Weak entries, because every button's action holds this list: strong ones would make the
    // buttons keep themselves alive.
    const auto group = std::make_shared<std::vector<Weak<BRXRadioButton>>>();
    for (const auto& [title, outcome] : choices) {
        const auto button = make<BRXRadioButton>();
        button->setAccessibilityTitle(title);
        button->actionBlock = [group, choose, outcome](BRXStatefulView& sender) {
            for (const auto& other : *group) {
                if (const auto held = other.lock(); held && held.get() != &sender)
                    held->setSelectionState(NSControlStateValue::off);
            }
            choose(outcome);
        };
        group->push_back(button);
        buttons.emplace_back(row({button, note(title)}, 6));
    }
    // Selects the first button without calling choose, so the caller has to start out with the
    // succeed outcome itself.
    group->front().lock()->setSelectionState(NSControlStateValue::on);
    return row(buttons, 20);
}

} // namespace orvane::gallery
