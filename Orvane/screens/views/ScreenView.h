#pragma once

#include "Orvane/screens/header/RVOScreenHeaderView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// A whole screen: the header over a content view that the screen fills.
///
/// The screen views are laid out only by their `create`, which a subclass calls as `create<Subclass>(…)` to get one of
/// its own. Made otherwise they have their parts and no layout.
///
/// - Shows: the header, and the screen's parts in their places.
/// - States: those of its parts.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenView : public NSView {
public:
    using NSView::NSView;

    /// No separator is drawn under the header either way.
    template <std::derived_from<ScreenView> Self = ScreenView>
    static Ref<Self> create(bool withHeaderSeparator) {
        auto view = make<Self>();
        static_cast<ScreenView&>(*view).setupLayout(withHeaderSeparator);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<BRXFillView>& contentView() const { return contentView_; }

private:
    void setupLayout(bool withHeaderSeparator);

    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<BRXFillView> contentView_ = make<BRXFillView>();
};

} // namespace orvane
