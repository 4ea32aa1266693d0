/*
 * Runs a table row as a button whose cells can stay hidden until the row is highlighted. Setting
 * the columns builds the cells, the background and the separator. After that, changes of state or
 * focus and the closing of a pop-up lead to `updateTargetState`, which decides for each cell
 * whether it shows and asks for a redraw. `updateLayer` then settles the background colour and
 * whether the separator shows.
 */
#include "Orvane/controls/table/ORVMultiColumnTableRowView.h"

#include "Orvane/controls/table/ORVColumnCreator.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "UIToolKit/EdgeInsets.h"
#include "UIToolKit/ViewTree.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/windows/BRXWindow.h"
#include "platform/core/runloop/DispatchQueue.h"

namespace orvane {

namespace RowLooks = RVOStyleGuide::ORVMultiColumnTableRowView;

ORVMultiColumnTableRowView::Style::Style(ORVMultiColumnTableRowView& component)
    : color_(RowLooks::color()), cornerRadius_(RowLooks::cornerRadius()), cornerMask_(RowLooks::cornerMask()),
      expandedColor_(RowLooks::expandedColor()), highlightColors_(RowLooks::highlightColors()), component_(&component) {
}

void ORVMultiColumnTableRowView::Style::apply(const Changes& changes) {
    if (changes.color)
        color_ = changes.color;
    if (changes.cornerRadius)
        cornerRadius_ = *changes.cornerRadius;
    if (changes.cornerMask)
        cornerMask_ = *changes.cornerMask;
    if (changes.expandedColor)
        expandedColor_ = changes.expandedColor;
    if (changes.highlightColors)
        highlightColors_ = changes.highlightColors;
    // A style outlives its row only in the hands of someone who kept it; then there is nothing to paint.
    const auto row = component_.lock();
    // Before the first column set-up there is no background view; the colour and corner radius
    // stored above are read when it is made.
    if (row && row->backgroundView_) {
        // Only what the caller changed is passed on. Highlight colours are not painted here:
        // `updateLayer` reads them at the next redraw.
        row->backgroundView_->style().apply({
            .background = changes.color ? std::optional<BRXFill>(*changes.color) : std::nullopt,
            .corner = changes.cornerRadius,
            .cornerMask = changes.cornerMask,
        });
    }
}

ORVMultiColumnTableRowView::ORVMultiColumnTableRowView(std::vector<RVOTableColumnDescriptor> descriptors,
                                                       CGFloat spacing, const NSEdgeInsets& insets)
    : initialColumns_(Columns{std::move(descriptors), spacing, insets}) {}

ORVMultiColumnTableRowView::~ORVMultiColumnTableRowView() = default;

void ORVMultiColumnTableRowView::didConstruct() {
    BRXSimpleButton::didConstruct();
    brx_accessibilitySet(*this, {.role = NSAccessibilityRole::row});
    focus().enableFullKeyboardFocus = true;
    // The constructor only stores the columns, as a virtual call made during construction would
    // not reach a subclass's override. The exchange empties the field, and the dereference relies
    // on it being set, so this can run only once.
    const Columns columns = *std::exchange(initialColumns_, std::nullopt);
    setColumnViews(columns.descriptors, columns.spacing, columns.insets);
}

NSEdgeInsets& ORVMultiColumnTableRowView::defaultInsets() {
    // One value for all callers: a change made through the returned reference is seen by whoever
    // reads it later.
    static NSEdgeInsets insets = edgeInsets::directional({.leading = 4, .trailing = 4});
    return insets;
}

ORVMultiColumnTableRowView::Style& ORVMultiColumnTableRowView::style() const {
    if (!privateStyle_)
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the style, made on first use, changes the row
        privateStyle_ = make<Style>(const_cast<ORVMultiColumnTableRowView&>(*this));
    return *privateStyle_;
}

void ORVMultiColumnTableRowView::setColumnViews(const std::vector<RVOTableColumnDescriptor>& descriptors,
                                                CGFloat spacing, const NSEdgeInsets& insets) {
    columnViews_ = ORVColumnCreator::populate(*this, descriptors, spacing, insets);
    // The former background goes first, or one more would pile up with each new set of columns.
    if (backgroundView_)
        backgroundView_->removeFromSuperview();
    backgroundView_ = makeBackgroundView();
    setupSeparator();
    // Walks a copy, so that the loop stays valid even if `didCreate` leads to a change of
    // `columnViews_`.
    for (const auto& cell : std::vector(columnViews_))
        didCreate(*cell);
    // After the loop, so that a cell told in `didCreate` to keep hidden is already treated so.
    updateTargetState();
    cellDidCreateColumnViews();
}

Ref<RVOColumnView> ORVMultiColumnTableRowView::columnView(const RVOTableColumnTag& withTag) const {
    // If a tag occurs twice, the leading cell wins; if it is not found, the result is null.
    const auto found =
        std::ranges::find_if(columnViews_, [&](const auto& cell) { return cell->columnTag() == withTag; });
    return found == columnViews_.end() ? nullptr : *found;
}

void ORVMultiColumnTableRowView::setFocusHighlightable(bool highlightable) {
    focusHighlightable_ = highlightable;
    focus().enableFullKeyboardFocus = highlightable;
}

bool ORVMultiColumnTableRowView::hasKeyboardFocus() const {
    // Where the desktop has no setting for full keyboard access, a focus that the keyboard brought stands for it.
    return window() && window()->firstResponder() == this && window()->isNavigatingByKeyboard();
}

bool ORVMultiColumnTableRowView::focusHighlighted() const {
    // One sign is enough. The pop-up counts so that the cells stay while a menu opened from one of
    // them is up, though pointer and focus may have left the row.
    return hasKeyboardFocus() || subviewFocused_ || state() == States::hover || state() == States::pressed ||
           anchorsPopUp();
}

bool ORVMultiColumnTableRowView::anchorsPopUp() const {
    NSWindow* shown = window();
    if (!shown)
        return false;
    // Reads the list of the top-level window, the same window that `updateTargetState` observes
    // for changes.
    const auto& popUps = shown->topLevelWindow().attachedWindows();
    return std::ranges::any_of(popUps, [this](const Ref<NSWindow>& popUp) {
        const NSView* anchor = popUp->popUpAnchor();
        // A pop-up without an anchor does not count; one anchored at the row itself or at a view
        // inside it does.
        return anchor && (anchor == this || isSubviewOf(*anchor, *this));
    });
}

Ref<BRXFillView> ORVMultiColumnTableRowView::makeBackgroundView() {
    auto background = make<BRXFillView>(BRXFillView::Settings{
        .background = style().color() ? std::optional<BRXFill>(*style().color()) : std::nullopt,
        .corner = style().cornerRadius(),
    });
    addSubview(background, NSWindowOrderingMode::below, nullptr);
    embedView(*this, background);
    return background;
}

void ORVMultiColumnTableRowView::setupSeparator() {
    separator_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(separator_, NSWindowOrderingMode::below, nullptr);
    NSLayoutConstraint::activate({
        separator_->leadingAnchor() == leadingAnchor() + edgeInsets::zero.left,
        separator_->trailingAnchor() == trailingAnchor() - edgeInsets::zero.right,
        separator_->bottomAnchor() == bottomAnchor(),
        separator_->heightAnchor() == 1,
    });
}

bool ORVMultiColumnTableRowView::cellShouldAutohide(std::size_t index, const std::optional<RVOTableColumnTag>&) const {
    return columnViews_[index]->autohide();
}

bool ORVMultiColumnTableRowView::cellCanAutohide(std::size_t, const std::optional<RVOTableColumnTag>&) const {
    // With VoiceOver on, cells are not hidden automatically, as it could not reach a hidden one.
    return !BRXAccessibility::isVoiceOverEnabled();
}

void ORVMultiColumnTableRowView::updateTargetState() {
    const bool isActive = focusHighlighted();
    // The observer is wanted only while a pop-up hangs from the row. An existing one is kept
    // rather than added again, and the token is dropped once no pop-up is left. `window()` can be
    // dereferenced below because `anchorsPopUp` is false without a window.
    if (!anchorsPopUp())
        popUpClosings_ = {};
    else if (!popUpClosings_)
        popUpClosings_ = NSNotificationCenter::defaultCenter().addObserver(
            NSWindow::didChangeAttachedWindowsNotification, &window()->topLevelWindow(),
            weakly(this, [this](const NSNotification&) {
                // The closing may change neither the row's state nor its focus, so without this
                // call the cells could stay shown.
                if (!anchorsPopUp())
                    updateTargetState();
            }));
    for (std::size_t index = 0; index < columnViews_.size(); ++index) {
        RVOColumnView& cell = *columnViews_[index];
        // The order matters: `keepHidden` outranks the rest, then a highlighted row, or one that
        // does not highlight, shows its other cells. Otherwise a cell hides only if it both can
        // and should: on an idle row an autohide cell goes, but it stays while VoiceOver is on,
        // and a cell without autohide stays too.
        if (cell.keepHidden())
            cell.setHidden(true);
        else if (!focusHighlightable_ || isActive)
            cell.setHidden(false);
        else
            cell.setHidden(cellCanAutohide(index, cell.columnTag()) && cellShouldAutohide(index, cell.columnTag()));
    }
    setNeedsDisplay();
}

void ORVMultiColumnTableRowView::stateChanged(States state) {
    BRXSimpleButton::stateChanged(state);
    updateTargetState();
}

void ORVMultiColumnTableRowView::prepareForReuse() {
    BRXSimpleButton::prepareForReuse();
    // Enabling goes through the subclass, so that a check box comes back with its row.
    if (state() == States::disabled)
        setEnabled(true);
}

void ORVMultiColumnTableRowView::updateLayer() {
    const auto& highlights = style().highlightColors();
    // A highlighted row takes the highlight entry for its state, any other the style's colour.
    // Without highlight colours, a highlighted row does not fall back to the style's colour: it
    // ends up clear, unless the row has a background colour of its own, which wins over both.
    const std::optional<NSColor> color = !(focusHighlightable_ && backgroundHighlighted()) ? style().color()
                                         : highlights                                      ? highlights->entry(state())
                                                                                           : std::nullopt;
    separator_->setHidden(shouldHideSeparator());
    const NSColor final = backgroundColor().value_or(color.value_or(NSColor::clear()));
    if (backgroundView_)
        backgroundView_->style().apply({.background = final});
}

void ORVMultiColumnTableRowView::updateFocusOutline() {
    constexpr CGFloat ringReach = 4;
    // An inset of 4 on each side gives a row of 200 by 40 an outline of 192 by 32, which leaves
    // the ring that margin within the row.
    focus().setOutline(bounds().insetBy(ringReach, ringReach), layer()->cornerRadius());
}

bool ORVMultiColumnTableRowView::becomeFirstResponder() {
    const bool became = BRXSimpleButton::becomeFirstResponder();
    updateTargetState();
    // Added once, when the row takes focus while highlighted, and then kept; the check prevents a
    // second observer. With a null sender, changes from other windows arrive as well.
    if (focusHighlighted() && !firstResponderChanges_) {
        firstResponderChanges_ = NSNotificationCenter::defaultCenter().addObserver(
            BRXWindow::firstResponderChange, nullptr, weakly(this, [this](const NSNotification& notification) {
                firstResponderChanged(dynamic_cast<NSView*>(notification.object));
            }));
    }
    return became;
}

void ORVMultiColumnTableRowView::firstResponderChanged(NSView* firstResponder) {
    // A responder that is not a view arrives as null from the cast and counts as outside. This
    // flag keeps the cells shown when focus moves from the row to a control inside it.
    subviewFocused_ = firstResponder && isSubviewOf(*firstResponder, *this);
    updateTargetState();
}

bool ORVMultiColumnTableRowView::resignFirstResponder() {
    const bool resigned = BRXSimpleButton::resignFirstResponder();
    // Put off to a later turn of the main queue, because during this call the window can still
    // name the row as its first responder, and the row would still count as focused. The weak hold
    // lets the row go in the meantime.
    DispatchQueue::main().async(weakly(this, [this] { updateTargetState(); }));
    return resigned;
}

NSAccessibility::Elements ORVMultiColumnTableRowView::accessibilityChildren() const {
    // Only the cells are offered, so the background and the separator stay out. A cell that is
    // itself ignored is replaced by its children.
    return NSAccessibilityUnignoredChildren(Elements(columnViews_.begin(), columnViews_.end()));
}

} // namespace orvane
