#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"

namespace orvane {

/// What the check box and the radio button share: a small mark that is off, on or mixed.
class BRXChoiceButton : public BRXStatefulView {
public:
    using SelectionState = NSControlStateValue;

    static constexpr CGFloat markSize = 16;

    /// Whether a click changes the state before the action runs. Otherwise that is left to the action.
    bool changeStateOnClick = true;

    SelectionState selectionState() const { return selectionState_; }
    /// Runs no action. The view is selected while this is on.
    void setSelectionState(SelectionState state);
    void setSelected(bool selected) override;

    CGSize intrinsicContentSize() const override { return {markSize, markSize}; }
    NSAccessibilityValue accessibilityValue() const override { return selectionState_; }

protected:
    BRXChoiceButton(NSAccessibilityRole role, CGFloat cornerRadius);

    virtual SelectionState stateAfterClick() const = 0;
    /// Draws into a square of `markSize` at the origin, over the filled mark.
    virtual void drawSymbol(CGContext& context, const NSColor& color) const = 0;
    /// In the middle of the view.
    virtual CGRect markRect() const;

    void performAction() override;
    bool isActionable() const override { return true; }
    void updateFocusOutline() override;
    void draw(CGContext& context) override;
    Elements defaultAccessibilityChildren() const override { return {}; }

private:
    SelectionState selectionState_ = SelectionState::off;
    CGFloat cornerRadius_;
};

} // namespace orvane
