#pragma once

#include "Orvane/screens/footers/ORVScreenFooterView.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// A footer with cancel and confirm in the middle, and free rows of views at its two sides.
///
/// - Shows: cancel and confirm in the middle, and the rows at its sides.
/// - States: those of any footer.
/// - Keys: those of its buttons.
/// - Accessibility: those of its buttons and texts.
/// - Reports: none of its own; the screen wires the buttons.
/// - Owner: the screen view that shows it.
class ORVScreenFooterViewCenterAligned : public ORVScreenFooterView {
public:
    explicit ORVScreenFooterViewCenterAligned(const CGRect& frame = {});

    const Ref<BRXStackButton>& confirmButton() const { return confirmButton_; }
    const Ref<BRXStackButton>& cancelButton() const { return cancelButton_; }
    const Ref<NSStackView>& leftSideViews() const { return leftSideViews_; }
    /// Cancel, then confirm.
    const Ref<NSStackView>& centerViews() const { return centerViews_; }
    const Ref<NSStackView>& rightSideViews() const { return rightSideViews_; }

private:
    void setupLayout();

    Ref<BRXStackButton> confirmButton_;
    Ref<BRXStackButton> cancelButton_;
    Ref<NSStackView> leftSideViews_;
    Ref<NSStackView> centerViews_;
    Ref<NSStackView> rightSideViews_;
};

} // namespace orvane
