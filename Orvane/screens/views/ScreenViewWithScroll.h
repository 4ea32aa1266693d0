#pragma once

#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// A screen whose content scrolls vertically under the header.
///
/// - Shows: the header, and the screen's parts in their places.
/// - States: those of its parts.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenViewWithScroll : public NSView {
public:
    ScreenViewWithScroll();

    /// No separator is drawn under the header either way.
    template <std::derived_from<ScreenViewWithScroll> Self = ScreenViewWithScroll>
    static Ref<Self> create(bool withHeaderSeparator) {
        auto view = make<Self>();
        static_cast<ScreenViewWithScroll&>(*view).setupLayout(withHeaderSeparator);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    /// The scroll view's document.
    const Ref<NSView>& contentView() const { return contentView_; }

    /// Makes the content at least as tall as the visible area. Each call adds another such constraint.
    void verticallyExpandContent();

private:
    void setupLayout(bool withHeaderSeparator);

    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<NSView> contentView_;
    Ref<NSScrollView> scrollView_ = make<NSScrollView>();
};

} // namespace orvane
