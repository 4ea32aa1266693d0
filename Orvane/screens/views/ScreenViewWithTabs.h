#pragma once

#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "Orvane/screens/views/TabsButtonWrapperView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// A screen with warning cards and a row of tabs between the header and the content.
///
/// - Shows: the header, and the screen's parts in their places.
/// - States: those of its parts.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenViewWithTabs : public NSView {
public:
    ScreenViewWithTabs();

    /// The tabs stand at the given side or in the middle.
    template <std::derived_from<ScreenViewWithTabs> Self = ScreenViewWithTabs>
    static Ref<Self> create(HorizontalAlignment horizontal) {
        auto view = make<Self>();
        static_cast<ScreenViewWithTabs&>(*view).setupLayout(horizontal);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<NSStackView>& cardStack() const { return cardStack_; }
    const Ref<BRXFillView>& contentView() const { return contentView_; }
    /// For the screen to fill. Only a view made by `create` has one.
    const Ref<BRXSelectionView>& tabsButton() const;

private:
    void setupLayout(HorizontalAlignment horizontal);

    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<NSStackView> cardStack_;
    Ref<BRXFillView> contentView_ = make<BRXFillView>();
    Ref<TabsButtonWrapperView> tabsWrapper_;
};

} // namespace orvane
