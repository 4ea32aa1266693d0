#pragma once

#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "host/BrenvaUIKit/popups/BRXAttachedWindowDisplayer.h"
#include "host/Halvex/reporting/Reporting.h"
#include "host/Halvex/utilities/Flowable.h"

namespace orvane {

class ORVContextMenu;

/// Gives a context menu its options as it opens, and hears when it has closed. Held weakly.
class ORVContextMenuDelegate {
public:
    /// Asked at every opening. Its answer stands in for the menu's own options, even when it is empty.
    virtual BRXMenuOptions menuOptions(ORVContextMenu& menu) = 0;
    /// However the menu's window closed.
    virtual void menuDidClose() {}

protected:
    ~ORVContextMenuDelegate() = default;
};

/// A short menu of options in a bubble that points at the view it was opened from, such as a row's more-options
/// button. A choice is reported, closes the bubble and goes to the action. Keep the menu while it may be open.
///
/// - Shows: the options in a bubble beside the view that it was opened from.
/// - States: closed or open.
/// - Keys: while open it keeps the keys: the arrows move between options, Return chooses, Escape closes.
/// - Accessibility: a pop-up menu whose options carry their identifiers.
/// - Reports: the chosen option's identifier through `Reporting`, then the option to the action; the closing to the
///   delegate.
/// - Owner: the view that opens it, such as a row; it holds its delegate weakly.
class ORVContextMenu final : public Object, public Flowable {
public:
    /// Where the arrow sits along the bubble's edge, and how the bubble lines up with the sender.
    enum class HorizontalPosition { leading, center, trailing };
    enum class VerticalPosition { above, below };
    using Action = std::function<void(const BRXMenuOption& option)>;

    /// `menuWidth` is the least width of the bubble.
    ORVContextMenu(Reporting reporting, CGFloat menuWidth, HorizontalPosition xPosition, VerticalPosition yPosition);

    void set(BRXMenuOptions options, Action action);
    void setOptions(BRXMenuOptions options) { options_ = std::move(options); }
    /// Also serves a menu that is open already.
    void setAction(Action action) { action_ = std::move(action); }

    /// Opens nothing without options or without an action.
    void openMenu(NSView& sender);

    ORVContextMenuDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(Weak<ORVContextMenuDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    void choose(const BRXMenuOption& option, BRXMenu& menu);

    Reporting reporting_;
    Ref<BRXAttachedWindowDisplayer> menuDisplayer_ = make<BRXAttachedWindowDisplayer>();
    BRXMenuOptions options_;
    Action action_;
    CGFloat menuWidth_;
    HorizontalPosition xPosition_;
    VerticalPosition yPosition_;
    Weak<ORVContextMenuDelegate> delegate_;
};

} // namespace orvane
