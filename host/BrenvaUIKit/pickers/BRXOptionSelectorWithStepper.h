#pragma once

#include "host/BrenvaUIKit/menus/TypeSelection.h"
#include "host/BrenvaUIKit/pickers/BRXFieldView.h"
#include "host/BrenvaUIKit/pickers/BRXOptionSelectorWithStepperOptionProtocol.h"
#include "host/BrenvaUIKit/pickers/BRXStepperArrows.h"

namespace orvane {

/// A field that steps through its options, going round at the ends. Typing a name selects it.
class BRXOptionSelectorWithStepper : public BRXFieldView {
public:
    using Option = Ref<BRXOptionSelectorWithStepperOptionProtocol>;

    BRXOptionSelectorWithStepper();

    /// Runs when the person has changed the selection.
    std::function<void(const Option& option)> selectedOptionChangedCallback;

    const std::vector<Option>& options() const { return options_; }
    /// The selection stays if it is still on offer. Otherwise it is the first option.
    void setOptions(std::vector<Option> options);
    /// Null only while there are no options.
    Option selectedOption() const { return options_.empty() ? nullptr : options_[index_]; }
    /// Nothing changes for an option that is not on offer.
    void setSelectedOption(const Option& option);

    void setEnabled(bool enabled) override;
    bool keyDown(const NSEvent& event) override;

protected:
    std::vector<std::string> possibleTexts() const override;

private:
    std::size_t indexAfter(int step) const;
    void select(std::size_t index);
    void choose(std::size_t index);

    std::vector<Option> options_;
    std::size_t index_ = 0;
    Ref<BRXStepperArrows> arrows_ = make<BRXStepperArrows>();
    TypeSelection typing_;
};

} // namespace orvane
