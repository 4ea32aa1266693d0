#pragma once

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Views.h"

namespace orvane {

/// A screen with a footer under its content and, if asked for, a header of the screen's own under the header.
///
/// `Footer` is a view that can be made without arguments, such as the screen footers.
template <std::derived_from<NSView> Footer>
///
/// - Shows: the header, and the screen's parts in their places.
/// - States: those of its parts.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenViewWithFooter : public NSView {
public:
    ScreenViewWithFooter() = default;

    /// Without the extended header it is never placed in the view.
    template <std::derived_from<ScreenViewWithFooter> Self = ScreenViewWithFooter>
    static Ref<Self> create(bool withExtendedHeader) {
        auto view = make<Self>();
        ScreenViewWithFooter& base = *view;
        screenLayout::layoutWithFooter(base, *base.screenHeaderView_, *base.extendedHeader_, *base.contentView_,
                                       *base.footer_, withExtendedHeader);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<NSView>& extendedHeader() const { return extendedHeader_; }
    const Ref<NSView>& contentView() const { return contentView_; }
    const Ref<Footer>& footer() const { return footer_; }

private:
    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<NSView> extendedHeader_ = views::make();
    Ref<NSView> contentView_ = views::make();
    Ref<Footer> footer_ = make<Footer>();
};

} // namespace orvane
