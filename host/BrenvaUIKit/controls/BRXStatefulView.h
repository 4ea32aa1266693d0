#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/controls/BRXKeyFocusController.h"
#include "host/BrenvaUIKit/popups/BRXTooltipCreator.h"
#include "host/BrenvaUIKit/settings/BRXStatefulSettings.h"

namespace orvane {

class BRXTooltipPresenter;

/// A view that follows the pointer and can be clicked, pressed from the keyboard and disabled. It has no look.
///
/// It takes every click that no subview takes, even when it is disabled or has no action. Once it has an action block
/// it is a button to the keyboard and to a screen reader.
class BRXStatefulView : public NSView {
public:
    using States = BRXControlState;
    using ActionBlock = std::function<void(BRXStatefulView& sender)>;

    explicit BRXStatefulView(const CGRect& frame = {});
    ~BRXStatefulView() override;

    /// It may replace itself or release the view.
    ActionBlock actionBlock;

    States state() const { return state_; }

    virtual bool isEnabled() const { return isEnabled_; }
    /// Subviews keep their own flag.
    virtual void setEnabled(bool enabled);

    bool isSelected() const { return isSelected_; }
    /// Runs no action.
    virtual void setSelected(bool selected);

    /// Whether the pointer is over the view, be that enabled or not.
    bool isPointerInside() const { return isPointerInside_; }

    BRXKeyFocusController& focus() { return focus_; }
    const BRXKeyFocusController& focus() const { return focus_; }
    void setFocusRingType(NSFocusRingType type) { focus_.setRingType(type); }

    /// Does what a click does, even while the view is disabled.
    void performUserAction();

    /// The keys, pressed without modifiers, that press the view wherever the focus is in its window, unless a view
    /// with the focus takes them first: Return for a sheet's default button, Escape for the one that cancels it.
    const std::vector<NSEvent::Key>& keyEquivalents() const { return keyEquivalents_; }
    void setKeyEquivalents(std::vector<NSEvent::Key> keys) { keyEquivalents_ = std::move(keys); }

    /// The tooltip, which shows under the pointer and the keyboard's focus. A screen reader has its text as the view's
    /// help, or as its name where it has no other.
    const Ref<BRXTooltipCreator>& toolTipCreationContext() const { return toolTipCreator_; }
    void setToolTipCreationContext(Ref<BRXTooltipCreator> creator);
    BRXTooltipDisplayContext& toolTipDisplayContext() { return toolTipDisplayContext_; }
    /// Without the delay.
    void showToolTip();

    bool acceptsFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void focusMarkingDidChange() override { setFocused(isFirstResponder()); }
    bool mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;
    bool keyDown(const NSEvent& event) override;
    bool performKeyEquivalent(const NSEvent& event) override;

    NSAccessibilityRole accessibilityRole() const override;
    std::string accessibilityLabel() const override;
    std::string accessibilityHelp() const override;
    bool isAccessibilityEnabled() const override { return isEnabled(); }
    bool isAccessibilitySelected() const override { return isSelected_; }
    bool accessibilityPerformPress() override;

protected:
    /// What a click does. The base runs `actionBlock`. The view is kept alive meanwhile.
    virtual void performAction();
    /// Runs after each change. The view is displayed again whether or not the base is called.
    virtual void stateChanged(States) {}
    /// Whether a click means anything. The base says so when there is an action block.
    virtual bool isActionable() const { return actionBlock != nullptr; }

    /// The state to draw: where there is no ring, the keyboard's focus looks like the pointer's.
    States shownState() const;
    /// Gives the focus controller its outline. The base uses the bounds and the layer's corners.
    virtual void updateFocusOutline();

    void layout() override;
    void viewDidMoveToWindow() override;

private:
    void updateState();
    void setFocused(bool focused);
    bool contains(const NSEvent& event) const;
    void requestToolTip(bool isWanted);

    BRXKeyFocusController focus_{*this};
    Ref<BRXTooltipCreator> toolTipCreator_;
    BRXTooltipDisplayContext toolTipDisplayContext_;
    std::vector<NSEvent::Key> keyEquivalents_;
    /// There only with a creator.
    Ref<BRXTooltipPresenter> toolTip_;
    States state_ = States::normal;
    bool isEnabled_ = true;
    bool isSelected_ = false;
    bool isPointerInside_ = false;
    bool isButtonDown_ = false;
};

} // namespace orvane
