#pragma once

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "Orvane/screens/views/ScreenLayout.h"
#include "UIToolKit/Views.h"

namespace orvane {

/// A screen with warning cards, a row of tabs, a header of the screen's own if asked for, and a footer that can be slid
/// out of sight.
template <std::derived_from<NSView> Footer>
///
/// - Shows: the header, the warning cards, the tabs, the content and the footer.
/// - States: the footer in sight or slid out.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenViewWithTabsAndFooter : public NSView {
public:
    ScreenViewWithTabsAndFooter() = default;

    template <std::derived_from<ScreenViewWithTabsAndFooter> Self = ScreenViewWithTabsAndFooter>
    static Ref<Self> create(HorizontalAlignment horizontal, bool withExtendedHeader) {
        auto view = make<Self>();
        ScreenViewWithTabsAndFooter& base = *view;
        base.tabsWrapper_ = screenLayout::makeTabsRow(horizontal);
        base.constraintBottomFooter_ = screenLayout::layoutWithTabsAndFooter(
            base, *base.screenHeaderView_, *base.cardStack_, *base.tabsWrapper_, *base.extendedHeader_,
            *base.contentView_, *base.footer_, withExtendedHeader);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<NSStackView>& cardStack() const { return cardStack_; }
    const Ref<NSView>& contentView() const { return contentView_; }
    const Ref<NSView>& extendedHeader() const { return extendedHeader_; }
    const Ref<Footer>& footer() const { return footer_; }
    /// For the screen to fill. Only a view made by `create` has one.
    const Ref<BRXSelectionView>& tabsButton() const {
        screenLayout::requireLayout(tabsWrapper_ != nullptr, "tabsButton");
        return tabsWrapper_->tabsButton();
    }

    /// A hidden footer lies a footer's height below the bottom, and the content reaches down in its place.
    void showFooter(bool show) {
        screenLayout::requireLayout(constraintBottomFooter_ != nullptr, "showFooter");
        constraintBottomFooter_->setConstant(show ? 0 : ORVLayoutConstants::ScreenFooterHeight);
        footer_->setHidden(!show);
    }

private:
    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<NSStackView> cardStack_ = screenLayout::makeCardStack();
    Ref<TabsButtonWrapperView> tabsWrapper_;
    Ref<NSView> contentView_ = views::make();
    Ref<NSView> extendedHeader_ = views::make();
    Ref<Footer> footer_ = make<Footer>();
    Ref<NSLayoutConstraint> constraintBottomFooter_;
};

} // namespace orvane
