#pragma once

#include "UIToolKit/HorizontalAlignment.h"
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"

namespace orvane {

/// A screen's row of tabs over a line. The tabs keep their own width; the line runs between the paddings.
///
/// - Shows: the tabs and the line under them.
/// - States: none of its own.
/// - Keys: none of its own.
/// - Accessibility: those of its tabs.
/// - Reports: none of its own.
/// - Owner: the screen view that shows the tabs.
class TabsButtonWrapperView final : public NSView {
public:
    /// The trailing padding is added to the trailing edge, so an inset is negative.
    TabsButtonWrapperView(HorizontalAlignment alignment, CGFloat leadingPadding, CGFloat trailingPadding);

    /// The screen gives it its tabs, selection and action.
    const Ref<BRXSelectionView>& tabsButton() const { return tabsButton_; }

private:
    void setupLayout(HorizontalAlignment alignment);

    Ref<BRXSelectionView> tabsButton_ = make<BRXSelectionView>(BRXSelectionViewDesigner::tabs);
    CGFloat leadingPadding_;
    CGFloat trailingPadding_;
};

} // namespace orvane
