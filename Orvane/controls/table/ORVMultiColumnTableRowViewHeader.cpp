#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"

#include "Orvane/foundation/views/LayoutPriorities.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "UIToolKit/Views.h"

#include <algorithm>

namespace orvane {
namespace {

using Header = RVOTableColumnDescriptor::Header;

NSTextAlignment textAlignment(const Header::Alignment& alignment) {
    if (std::holds_alternative<Header::Trailing>(alignment))
        return textAlignments::invertedNatural();
    if (std::holds_alternative<Header::Center>(alignment))
        return NSTextAlignment::center;
    return NSTextAlignment::natural;
}

NSLineBreakMode lineBreakMode(const Header& header) {
    return header.multilined ? NSLineBreakMode::byWordWrapping : NSLineBreakMode::byTruncatingTail;
}

} // namespace

ORVMultiColumnTableRowViewHeader::ORVMultiColumnTableRowViewHeader(
    Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing, const NSEdgeInsets& insets,
    std::optional<BRXStatefulSettings<BRXFontSettings>> font, std::optional<CGFloat>,
    std::optional<CGFloat> bottomSpacing)
    : ORVSelectableMultiColumnTableRowView(std::move(reporting), std::move(descriptors), spacing, insets),
      titleFont_(font), bottomSpacing_(bottomSpacing) {}

ORVMultiColumnTableRowViewHeader::ORVMultiColumnTableRowViewHeader(Reporting reporting,
                                                                   std::vector<RVOTableColumnDescriptor> descriptors,
                                                                   CGFloat spacing, const NSEdgeInsets& insets)
    : ORVMultiColumnTableRowViewHeader(std::move(reporting), std::move(descriptors), spacing, insets, std::nullopt,
                                       std::nullopt, 8) {}

ORVMultiColumnTableRowViewHeader::~ORVMultiColumnTableRowViewHeader() = default;

void ORVMultiColumnTableRowViewHeader::didConstruct() {
    ORVSelectableMultiColumnTableRowView::didConstruct();
    sortingButtonsGroup_->delegate = this;
    setFocusHighlightable(false);
    if (bottomSpacing_ && backgroundView()) {
        addSubview(backgroundView(), NSWindowOrderingMode::below, nullptr);
        embedView(*this, backgroundView(), {0, 0, *bottomSpacing_, 0});
    }
}

void ORVMultiColumnTableRowViewHeader::cellDidCreateColumnViews() {
    const auto& cells = columnViews();
    if (!cells.empty() && cells.front()->columnTag() == RVOTableColumnTag::select && cells.front()->header() &&
        !cells.front()->header()->sortable)
        ORVSelectableMultiColumnTableRowView::cellDidCreateColumnViews();
    setFocusHighlightable(false);

    std::vector<Ref<BRXStatefulView>> sortCells;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const RVOColumnView& cell = *cells[index];
        if (!cell.header() || (cell.columnTag() == RVOTableColumnTag::select && !cell.header()->sortable))
            continue;
        const Ref<NSView> title = makeTitle(cell);
        if (const auto sortCell = title.as<ORVListOrderView>())
            sortCells.emplace_back(sortCell);
        placeTitle(title, index);
    }
    sortingButtonsGroup_->update(std::move(sortCells), std::nullopt);
}

Ref<NSView> ORVMultiColumnTableRowViewHeader::makeTitle(const RVOColumnView& cell) {
    const Header& header = *cell.header();
    if (header.sortable) {
        const auto sortCell = make<ORVListOrderView>(cell.columnTag());
        sortCell->titleLabel()->setLineBreakMode(lineBreakMode(header));
        sortCell->titleLabel()->setStringValue(header.name);
        if (titleFont_)
            sortCell->style().apply({.titleFont = titleFont_});
        return sortCell;
    }
    const auto label = make<BRXTextField>();
    label->setupAsLabel();
    label->apply(titleFont_ ? titleFont_->normal
                            : BRXFontSettings(BRXBrandFont::body2, BRXThemeColorBase::background,
                                              textAlignment(header.alignment), BRXThemeColorOpacity::secondary));
    label->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                   NSUserInterfaceLayoutOrientation::horizontal);
    label->setLineBreakMode(lineBreakMode(header));
    label->setStringValue(header.name);
    return label;
}

void ORVMultiColumnTableRowViewHeader::placeTitle(const Ref<NSView>& title, std::size_t at) {
    const auto& cells = columnViews();
    const Header& header = *cells[at]->header();
    // A span that reaches past the row's columns stops at its ends.
    const auto last = static_cast<std::ptrdiff_t>(cells.size()) - 1;
    const auto position = static_cast<std::ptrdiff_t>(at);
    RVOColumnView& first = *cells[std::clamp<std::ptrdiff_t>(position - header.columnsToMerge.previous, 0, last)];
    RVOColumnView& end = *cells[std::clamp<std::ptrdiff_t>(position + header.columnsToMerge.next, 0, last)];
    NSView& parent = *cells[at]->superview();

    NSLayoutConstraints constraints;
    if (const auto* leading = std::get_if<Header::Leading>(&header.alignment)) {
        emplaceContentView(parent, title, {NSLayoutAttribute::centerY}, false);
        constraints = {title->leadingAnchor() == first.leadingAnchor() + leading->offset,
                       title->trailingAnchor() <= end.trailingAnchor()};
    } else if (const auto* trailing = std::get_if<Header::Trailing>(&header.alignment)) {
        emplaceContentView(parent, title, {NSLayoutAttribute::centerY}, false);
        constraints = {title->leadingAnchor() >= first.leadingAnchor(),
                       title->trailingAnchor() == end.trailingAnchor() + trailing->offset};
    } else {
        const auto container = views::make();
        emplaceContentView(parent, container, {NSLayoutAttribute::top, NSLayoutAttribute::bottom}, false);
        emplaceContentView(*container, title, {NSLayoutAttribute::centerY}, false);
        constraints = {
            container->leadingAnchor() == first.leadingAnchor(), container->trailingAnchor() == end.trailingAnchor(),
            title->centerXAnchor() == container->centerXAnchor() + std::get<Header::Center>(header.alignment).offset,
            title->leadingAnchor() >= first.leadingAnchor(), title->trailingAnchor() <= end.trailingAnchor()};
    }
    constraints.push_back(title->topAnchor() >= topAnchor() + 3);
    constraints.push_back(title->bottomAnchor() <= bottomAnchor() - 3);
    NSLayoutConstraint::activate(constraints);
}

Ref<ORVListOrderView> ORVMultiColumnTableRowViewHeader::orderView(const RVOTableColumnTag& forTag) const {
    for (const auto& button : sortingButtonsGroup_->buttons()) {
        if (auto sortCell = button.as<ORVListOrderView>(); sortCell && sortCell->columnTag() == forTag)
            return sortCell;
    }
    return nullptr;
}

void ORVMultiColumnTableRowViewHeader::sortBy(const RVOTableColumnTag& tag) {
    if (const auto sortCell = orderView(tag))
        sortingButtonsGroup_->select(*sortCell);
}

void ORVMultiColumnTableRowViewHeader::deselectAll() {
    sortingButtonsGroup_->deselectAll();
}

void ORVMultiColumnTableRowViewHeader::enableOrdering(const RVOTableColumnTag& forTag, bool enable) {
    if (const auto sortCell = orderView(forTag))
        sortCell->setEnabled(enable);
}

void ORVMultiColumnTableRowViewHeader::setEnabled(bool enabled) {
    ORVSelectableMultiColumnTableRowView::setEnabled(enabled);
    sortingButtonsGroup_->setEnabled(isEnabled());
}

void ORVMultiColumnTableRowViewHeader::didSelect(BRXStatefulView& button, int) {
    auto& sortCell = dynamic_cast<ORVListOrderView&>(button);
    sortCell.updateState(true);
    sortedBy_->assign(SortOrder{sortCell.columnTag().value_or(RVOTableColumnTag::none), *sortCell.order()});
}

void ORVMultiColumnTableRowViewHeader::didDeselect(BRXStatefulView& button) {
    dynamic_cast<ORVListOrderView&>(button).updateState(false);
}

NSAccessibility::Elements ORVMultiColumnTableRowViewHeader::accessibilityChildren() const {
    // The select-all box lies in a cell, so the inherited list would name it a second time.
    Elements children = NSAccessibilityUnignoredChildren(Elements(subviews().begin(), subviews().end()));
    for (const auto& inherited : ORVSelectableMultiColumnTableRowView::accessibilityChildren()) {
        if (std::ranges::find(children, inherited) == children.end())
            children.push_back(inherited);
    }
    return children;
}

} // namespace orvane
