/*
 * Keeps an index into a list of options and moves it by arrow buttons, keys or typed names. What
 * the person does goes through `choose`, which runs the callback, while changes made in code go
 * straight to `select`. Both end in `select`, which keeps the text and the arrows' accessibility
 * names in line with the index.
 */
#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepper.h"

#include <algorithm>

namespace orvane {

BRXOptionSelectorWithStepper::BRXOptionSelectorWithStepper() {
    setAccessibilityRole(NSAccessibilityRole::incrementor);
    const auto label = make<BRXTextField>();
    label->setupAsLabel();
    setContent(label, arrows_);
    arrows_->onStep = weakly(this, [this](int step) { choose(indexAfter(step)); });
}

// The former option is read before the list is replaced, since the index means nothing in the new
// one. Index 0 stands unless an option of the same name is found.
void BRXOptionSelectorWithStepper::setOptions(std::vector<Option> options) {
    const Option former = selectedOption();
    options_ = std::move(options);
    select(0);
    setSelectedOption(former);
    possibleTextsDidChange();
}

void BRXOptionSelectorWithStepper::setSelectedOption(const Option& option) {
    const auto match =
        std::ranges::find_if(options_, [&](const Option& own) { return option && own->name() == option->name(); });
    if (match != options_.end())
        select(match - options_.begin());
}

std::vector<std::string> BRXOptionSelectorWithStepper::possibleTexts() const {
    std::vector<std::string> names;
    names.reserve(options_.size());
    for (const auto& option : options_)
        names.push_back(option->name());
    return names;
}

std::size_t BRXOptionSelectorWithStepper::indexAfter(int step) const {
    // The size is added first so that a step back from 0 wraps to the end: with three options, (0
    // + 3 - 1) % 3 is 2. An empty list is caught before the division.
    return options_.empty() ? 0 : (index_ + options_.size() + step) % options_.size();
}

void BRXOptionSelectorWithStepper::select(std::size_t index) {
    index_ = index;
    const auto nameAfter = [this](int step) { return options_.empty() ? "" : options_[indexAfter(step)]->name(); };
    showText(nameAfter(0));
    arrows_->setTargetNames(nameAfter(1), nameAfter(-1));
}

void BRXOptionSelectorWithStepper::choose(std::size_t index) {
    // Choosing the current option again runs no callback. The check for an empty list also stops
    // the End key, whose `options_.size() - 1` wraps to a huge index when there are no options.
    if (index == index_ || options_.empty())
        return;
    select(index);
    invokeCallback(*this, selectedOptionChangedCallback, selectedOption());
}

void BRXOptionSelectorWithStepper::setEnabled(bool enabled) {
    BRXFieldView::setEnabled(enabled);
    arrows_->setEnabled(enabled);
}

bool BRXOptionSelectorWithStepper::keyDown(const NSEvent& event) {
    if (!isEnabled())
        return false;
    if (const int step = stepOfKey(event))
        choose(indexAfter(step));
    else if (event.key == NSEvent::Key::home || event.key == NSEvent::Key::end)
        choose(event.key == NSEvent::Key::home ? 0 : options_.size() - 1);
    else if (typing_.takes(event))
        choose(typing_.match(event, possibleTexts(), std::nullopt).value_or(index_));
    else
        return false;
    return true;
}

} // namespace orvane
