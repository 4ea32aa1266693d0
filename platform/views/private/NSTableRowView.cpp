#include "platform/views/private/NSTableRowView.h"

#include "platform/views/layout/LayoutRelations.h"

#include <numbers>

namespace orvane {
namespace {

/// Above all wishes of the cell. What it requires of its size it gets, and overflows the row.
constexpr LayoutPriority fillingPriority = 999.5f;

} // namespace

NSTableRowView::NSTableRowView(Ref<NSView> cell) {
    setAccessibilityRole(NSAccessibilityRole::row);
    if (cell && cell->accessibilityRole() == NSAccessibilityRole::row)
        cell->setAccessibilityElement(false); // Its children take its place in this row.
    if (cell) {
        cell->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(cell);
    }
}

void NSTableRowView::setCellFrame(const CGRect& frame) {
    if (std::exchange(cellFrame_, frame) != frame)
        invalidateLayoutRelations();
}

void NSTableRowView::setSelected(bool selected, bool showsIt) {
    isSelected_ = selected;
    layer()->setBackgroundColor(selected && showsIt ? NSColor::controlAccent().withAlphaComponent(0.12)
                                                    : NSColor::clear());
    // The tint alone is too faint to show where the keys are, and a cell may cover it.
    layer()->setBorderWidth(selected && showsIt ? 2 : 0);
    layer()->setBorderColor(NSColor::controlAccent());
}

void NSTableRowView::setDisclosure(const std::optional<Disclosure>& disclosure) {
    if (std::exchange(disclosure_, disclosure) == disclosure)
        return;
    setNeedsDisplay();
    postAccessibilityNotification(NSAccessibilityNotification::stateChanged);
}

void NSTableRowView::addLayoutRelations(LayoutRelations& relations) const {
    using enum NSLayoutAttribute;
    NSView::addLayoutRelations(relations);
    if (const NSView* filling = cell()) {
        for (const auto& [attribute, value] : {std::pair(leading, cellFrame_.minX()),
                                               {width, cellFrame_.width()},
                                               {top, cellFrame_.minY()},
                                               {height, cellFrame_.height()}})
            relations.add({{filling, attribute}}, NSLayoutRelation::equal, value, fillingPriority);
    }
}

CGRect NSTableRowView::triangleFrame() const {
    CGRect frame = disclosure_ ? disclosure_->frame : CGRect{};
    if (userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft)
        frame.origin.x = bounds().width() - frame.maxX();
    return frame;
}

bool NSTableRowView::mouseDown(const NSEvent& event) {
    const bool isOnTriangle = triangleFrame().contains(convertFrom(event.locationInWindow, nullptr));
    if (isOnTriangle)
        invokeCallback(*this, onToggle);
    return isOnTriangle;
}

void NSTableRowView::draw(CGContext& context) {
    const CGRect frame = triangleFrame();
    if (frame.isEmpty())
        return;
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    context.translateBy(frame.midX(), frame.midY());
    context.rotateBy(disclosure_->isExpanded ? std::numbers::pi / 2 : isMirrored ? std::numbers::pi : 0);
    CGPath chevron;
    for (const CGPoint corner : {CGPoint{-2, -4}, {2, 0}, {-2, 4}})
        chevron.addLine(corner);
    context.stroke(chevron, NSColor::secondaryLabel(),
                   {.width = 1.5, .cap = CGLineCap::round, .join = CGLineJoin::round});
}

std::optional<bool> NSTableRowView::isAccessibilityExpanded() const {
    return disclosure_ ? std::optional(disclosure_->isExpanded) : std::nullopt;
}

NSView* NSTableRowView::cellAsRow() const {
    NSView* filling = cell();
    return filling && filling->accessibilityRole() == NSAccessibilityRole::row ? filling : nullptr;
}

std::string NSTableRowView::accessibilityLabel() const {
    const std::string own = NSView::accessibilityLabel();
    return own.empty() && cellAsRow() ? cellAsRow()->accessibilityLabel() : own;
}

std::string NSTableRowView::accessibilityHelp() const {
    const std::string own = NSView::accessibilityHelp();
    return own.empty() && cellAsRow() ? cellAsRow()->accessibilityHelp() : own;
}

bool NSTableRowView::isAccessibilityFocusable() const {
    // The arrows bring the keyboard to every row of an enabled table.
    return superview() && superview()->acceptsFirstResponder();
}

bool NSTableRowView::accessibilityPerformPress() {
    return cellAsRow() && cellAsRow()->accessibilityPerformPress();
}

Ref<NSAccessibility> NSTableRowView::accessibilityParent() const {
    return superview();
}

std::string NSTableRowView::accessibilityTitle() const {
    return accessibilityNamesOf(NSAccessibilityUnignoredChildren(accessibilityChildren()));
}

int NSTableRowView::accessibilityColumnCount() const {
    const auto columns = superview() ? std::ssize(superview()->accessibilityColumnHeaders()) : 0;
    return columns > 1 ? static_cast<int>(columns) : 0;
}

bool NSTableRowView::isAccessibilityElement() const {
    return accessibilityColumnCount() == 0 && NSView::isAccessibilityElement();
}

NSAccessibility::Elements NSTableRowView::accessibilityChildren() const {
    const int columns = accessibilityColumnCount();
    if (columns == 0)
        return NSView::accessibilityChildren();
    // The cells last as long as the row, so that the reader finds the same one each time it asks.
    accessibilityCells_.resize(std::min(accessibilityCells_.size(), static_cast<std::size_t>(columns)));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): a cell only watches its row
    auto& watched = const_cast<NSTableRowView&>(*this);
    while (std::ssize(accessibilityCells_) < columns)
        accessibilityCells_.push_back(make<TableCellElement>(watched, static_cast<int>(accessibilityCells_.size())));
    return {accessibilityCells_.begin(), accessibilityCells_.end()};
}

NSAccessibility::Elements NSTableRowView::accessibilityContentsOfColumn(int column) const {
    const Elements headers = accessibilityColumnCount() > 0 ? superview()->accessibilityColumnHeaders() : Elements();
    if (column < 0 || column >= std::ssize(headers))
        return {};
    // A column reaches from its header's leading edge to the next one's, so that what a row shows lies under its
    // header even where a column before it shows nothing. What starts before the first header belongs to that.
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    const auto leadingEdge = [&](const NSAccessibility& element) {
        const NSView* view = element.accessibilityView();
        const CGRect frame = view ? view->convertTo(element.accessibilityFrameInView(), nullptr) : CGRect{};
        return isMirrored ? -frame.maxX() : frame.minX();
    };
    std::vector<CGFloat> starts;
    starts.reserve(headers.size());
    for (const auto& header : headers)
        starts.push_back(leadingEdge(*header));
    const auto columnOf = [&](CGFloat edge) {
        constexpr CGFloat slack = 4; // A cell's content may start a little before its header's frame.
        auto found = std::ranges::min_element(starts) - starts.begin();
        for (std::size_t index = 0; index < starts.size(); ++index) {
            if (starts[index] <= edge + slack && starts[index] > starts[found])
                found = static_cast<std::ptrdiff_t>(index);
        }
        return found;
    };
    Elements contents;
    for (const auto& element : NSAccessibilityUnignoredChildren(NSView::accessibilityChildren())) {
        if (columnOf(leadingEdge(*element)) == column)
            contents.push_back(element);
    }
    return contents;
}

Ref<NSAccessibility> NSTableRowView::accessibilityFocusedUIElement() const {
    // The keyboard is on the row as a whole: the reader starts from its first cell and reads across it.
    const auto cells = accessibilityColumnCount() > 0 ? accessibilityChildren() : Elements();
    return cells.empty() ? nullptr : cells.front();
}

} // namespace orvane
