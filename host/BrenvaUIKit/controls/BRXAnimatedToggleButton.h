#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "platform/layers/CAShapeLayer.h"

namespace orvane {

/// A switch that is on while it is selected. It scales to the size it is given.
class BRXAnimatedToggleButton : public BRXStatefulView {
public:
    BRXAnimatedToggleButton();

    /// For work that takes time and may fail. A click then leaves the selection as it is and makes the switch busy,
    /// until `finishBusy` or `setBusy`. Otherwise a click flips the switch before the action runs.
    bool useBusyStates = false;

    /// A busy switch ignores clicks.
    bool isBusy() const { return isBusy_; }
    void setBusy(bool busy);
    /// On success, goes to the opposite of where it was when it became busy. Does nothing unless it is busy.
    void finishBusy(bool success, bool animated);

    void setSelected(bool selected) override { setSelected(selected, false); }
    void setSelected(bool selected, bool animated);

    CGSize intrinsicContentSize() const override { return {44, 24}; }
    NSAccessibilityValue accessibilityValue() const override;

protected:
    void performAction() override;
    bool isActionable() const override { return true; }
    void updateFocusOutline() override;
    void layout() override;
    void updateLayer() override;

private:
    void change(bool selected, bool busy, bool animated);
    void arrangeLayers(bool animated);

    Ref<CALayer> track_ = make<CALayer>();
    Ref<CALayer> knob_ = make<CALayer>();
    Ref<CAShapeLayer> spinner_ = make<CAShapeLayer>();
    bool isBusy_ = false;
    bool wasSelectedBeforeBusy_ = false;
};

} // namespace orvane
