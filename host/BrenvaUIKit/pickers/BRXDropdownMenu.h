#pragma once

#include "host/BrenvaUIKit/menus/BRXScrollMenu.h"
#include "host/BrenvaUIKit/pickers/BRXFieldView.h"
#include "host/BrenvaUIKit/popups/BRXAttachedWindowDisplayer.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"

namespace orvane {

/// A field that shows one of its options, and opens a menu of them all.
class BRXDropdownMenu : public BRXFieldView {
public:
    BRXDropdownMenu();

    /// Runs each time the person chooses, after the menu has closed and the selection has changed.
    std::function<void(const BRXMenuOption& option)> selectedItemChangedCallback;

    const BRXMenuOptions& options() const { return options_; }
    /// The selection stays if its value is still on offer. Otherwise it is the first option that can be chosen.
    void setOptions(BRXMenuOptions options);
    void append(const BRXMenuOption& option);

    /// One of `options`, or null.
    const BRXMenuOption& selectedOption() const { return selectedOption_; }
    /// Selects the item that has the same value; without one nothing changes. Null clears the selection.
    void setSelectedOption(const BRXMenuOption& option);

    bool isOpen() const { return displayer_->isOpen(); }
    void setEnabled(bool enabled) override;
    bool keyDown(const NSEvent& event) override;
    std::optional<bool> isAccessibilityExpanded() const override { return isOpen(); }

protected:
    void performAction() override;
    void stateChanged(States state) override;
    std::vector<std::string> possibleTexts() const override;

private:
    void choose(const BRXMenuOption& option);
    void showOpen(bool isOpen);

    BRXMenuOptions options_;
    BRXMenuOption selectedOption_;
    Ref<BRXAccessoriesArrowView> arrow_;
    Ref<BRXAttachedWindowDisplayer> displayer_ = make<BRXAttachedWindowDisplayer>();
    /// Only while it is open.
    Weak<BRXMenu> menu_;
};

} // namespace orvane
