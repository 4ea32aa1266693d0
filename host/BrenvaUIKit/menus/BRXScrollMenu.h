#pragma once

#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// A menu that scrolls when it is longer than its limit, or than the window has room for.
class BRXScrollMenu : public NSView {
public:
    BRXScrollMenu();

    /// Takes effect with `setProperSize`. The default cuts a row in half, which shows that there is more.
    CGFloat maximumHight = 308;

    const Ref<BRXMenu>& menuView() const { return menuView_; }
    /// Takes the size of the menu as it is now.
    void setProperSize();

    CGSize intrinsicContentSize() const override { return properSize_; }

private:
    Ref<NSScrollView> scrollView_ = make<NSScrollView>();
    Ref<BRXMenu> menuView_ = make<BRXMenu>();
    CGSize properSize_;
};

} // namespace orvane
