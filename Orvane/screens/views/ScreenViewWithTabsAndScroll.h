#pragma once

#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "Orvane/screens/views/TabsButtonWrapperView.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// A screen with warning cards and a row of tabs over content that scrolls vertically.
///
/// - Shows: the header, and the screen's parts in their places.
/// - States: those of its parts.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenViewWithTabsAndScroll : public NSView {
public:
    ScreenViewWithTabsAndScroll();

    template <std::derived_from<ScreenViewWithTabsAndScroll> Self = ScreenViewWithTabsAndScroll>
    static Ref<Self> create(HorizontalAlignment horizontal) {
        auto view = make<Self>();
        static_cast<ScreenViewWithTabsAndScroll&>(*view).setupLayout(horizontal);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<NSStackView>& cardStack() const { return cardStack_; }
    const Ref<NSScrollView>& scrollView() const { return scrollView_; }
    /// The scroll view's document.
    const Ref<NSView>& contentView() const { return contentView_; }
    /// For the screen to fill. Only a view made by `create` has one.
    const Ref<BRXSelectionView>& tabsButton() const;

private:
    void setupLayout(HorizontalAlignment horizontal);

    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<NSStackView> cardStack_;
    Ref<TabsButtonWrapperView> tabsWrapper_;
    Ref<NSScrollView> scrollView_ = make<NSScrollView>();
    Ref<NSView> contentView_;
};

} // namespace orvane
