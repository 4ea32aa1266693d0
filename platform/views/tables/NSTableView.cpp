#include "platform/views/tables/NSTableView.h"

#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/NSWindow.h"
#include "platform/views/private/NSTableRowView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>

namespace orvane {
namespace {

CGFloat usableHeight(CGFloat height) {
    return std::fmin(std::fmax(std::round(height), 1), 100000);
}

bool hasKeyView(const NSView& view) {
    return std::ranges::any_of(view.subviews(),
                               [](const auto& subview) { return subview->canBecomeKeyView() || hasKeyView(*subview); });
}

} // namespace

NSTableView::NSTableView() {
    setAccessibilityRole(NSAccessibilityRole::table);
    setAutoresizingMask(Autoresizing::width);
}

NSTableView::~NSTableView() = default;

void NSTableView::setDataSource(Weak<NSTableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void NSTableView::setDelegate(Weak<NSTableViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    reloadData();
}

void NSTableView::setRowHeight(CGFloat height) {
    const CGFloat usable = usableHeight(height);
    if (usable == rowHeight_)
        return;
    rowHeight_ = usable;
    changeRows([this] { measureRows(); });
}

void NSTableView::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled && isFirstResponder())
        window()->makeFirstResponder(nullptr);
}

int NSTableView::loadRows() {
    const auto dataSource = dataSource_.lock();
    return dataSource ? std::max(dataSource->numberOfRows(*this), 0) : 0;
}

// The model may have shrunk since the last reload, so both of these count again.

std::optional<CGFloat> NSTableView::loadHeight(int row) {
    const auto delegate = delegate_.lock();
    return delegate && row < NSTableView::loadRows() ? delegate->heightOfRow(*this, row) : std::nullopt;
}

Ref<NSView> NSTableView::loadView(int row) {
    const auto delegate = delegate_.lock();
    return delegate && row < NSTableView::loadRows() ? delegate->viewForRow(*this, row) : nullptr;
}

void NSTableView::changeRows(std::function<void()> change) {
    deferredChanges_.push_back(std::move(change));
    if (std::exchange(isAskingDelegate_, true))
        return;
    const Ref held = this;
    for (std::size_t i = 0; i < deferredChanges_.size(); ++i)
        std::exchange(deferredChanges_[i], nullptr)();
    deferredChanges_.clear();
    isAskingDelegate_ = false;
}

void NSTableView::reloadData() {
    changeRows([this] {
        retireRows([](int) { return true; });
        rowCount_ = loadRows();
        if (selectedRow_ >= rowCount_)
            selectedRow_.reset();
        measureRows();
    });
}

void NSTableView::reloadData(const IndexSet& rows) {
    changeRows([this, rows] {
        retireRows([&](int row) { return rows.contains(row); });
        forgetReaderRows();
    });
    setNeedsLayout();
}

void NSTableView::didReplaceRows(int row, int removed, int inserted) {
    const auto isRemoved = [&](int other) { return other > row && other <= row + removed; };
    const auto moved = [&](int other) { return other > row ? other + inserted - removed : other; };
    retireRows(isRemoved);
    for (auto& [index, rowView] : std::exchange(rowsInSight_, {}))
        rowsInSight_.emplace(moved(index), std::move(rowView));
    if (selectedRow_)
        selectedRow_ = isRemoved(*selectedRow_) ? row : moved(*selectedRow_);
    rowCount_ += inserted - removed;
    if (!rowBottoms_.empty()) {
        // Only the new rows are measured; those below move by the difference.
        const auto after = rowBottoms_.begin() + row + 1;
        const CGFloat formerEnd = *(after + removed - 1);
        const auto end = rowBottoms_.insert(rowBottoms_.erase(after, after + removed), inserted, 0) + inserted;
        CGFloat bottom = rowBottoms_[row];
        for (int added = row + 1; added <= row + inserted; ++added)
            rowBottoms_[added] = bottom += rowHeightToUse(added);
        std::ranges::for_each(end, rowBottoms_.end(), [&](CGFloat& later) { later += bottom - formerEnd; });
    }
    rowHeightsDidChange();
}

CGFloat NSTableView::rowHeightToUse(int row) {
    return usableHeight(loadHeight(row).value_or(rowHeight_));
}

void NSTableView::measureRows() {
    rowBottoms_.clear();
    if (rowCount_ > 0 && loadHeight(0)) {
        rowBottoms_.reserve(rowCount_);
        for (int row = 0; row < rowCount_; ++row)
            rowBottoms_.push_back((row > 0 ? rowBottoms_.back() : 0) + rowHeightToUse(row));
    }
    rowHeightsDidChange();
}

void NSTableView::rowHeightsDidChange() {
    forgetReaderRows(); // Their places may have changed.
    placeSelf();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    postAccessibilityNotification(NSAccessibilityNotification::layoutChanged);
}

void NSTableView::placeSelf() {
    if (translatesAutoresizingMaskIntoConstraints())
        setFrame({0, 0, superview() ? superview()->frame().width() : frame().width(), frameHeight()});
}

CGSize NSTableView::intrinsicContentSize() const {
    return {noIntrinsicMetric, frameHeight()};
}

bool NSTableView::updateShift() {
    const CGFloat total = topOfRow(rowCount_), room = frameHeight();
    const CGRect shown = visibleRect();
    CGFloat shift = 0;
    if (total > room && shown.height() < room) {
        if (shiftedAt_ == shown.minY())
            return false;
        // The top of the frame shows the first row and its bottom the last; in between, in proportion.
        const CGFloat rate = (total - shown.height()) / (room - shown.height());
        shift = std::round(std::fmax(shown.minY(), 0) * (rate - 1));
        shiftedAt_ = shown.minY();
    } else {
        shiftedAt_.reset();
    }
    return std::exchange(shift_, shift) != shift;
}

CGFloat NSTableView::topOfRow(int row) const {
    if (row == 0 || static_cast<std::size_t>(row) > rowBottoms_.size())
        return row * rowHeight_;
    return rowBottoms_[row - 1];
}

CGRect NSTableView::rectOfRow(int row) const {
    if (row < 0 || row >= rowCount_)
        return {};
    return {0, topOfRow(row) - shift_, frame().width(), topOfRow(row + 1) - topOfRow(row)};
}

NSTableView::RowRange NSTableView::rowsIn(const CGRect& rect) const {
    if (rect.isEmpty())
        return {};
    const CGFloat top = rect.minY() + shift_, bottom = rect.maxY() + shift_;
    const auto rows = std::views::iota(0, rowCount_);
    return {static_cast<int>(std::ranges::partition_point(rows, [&](int row) { return topOfRow(row + 1) <= top; }) -
                             rows.begin()),
            static_cast<int>(std::ranges::partition_point(rows, [&](int row) { return topOfRow(row) < bottom; }) -
                             rows.begin())};
}

void NSTableView::scrollRowToVisible(int row) {
    layoutSubtreeIfNeeded();
    if (row < 0 || row >= rowCount_)
        return;
    const CGFloat total = topOfRow(rowCount_), room = frameHeight();
    const CGRect shown = visibleRect();
    if (total <= room || shown.isEmpty() || shown.height() >= room)
        return scrollToVisible(rectOfRow(row));
    // The frame scrolls no further than it must, to where the rows in proportion would show this one; the rows are
    // then moved to show it whole there.
    const CGFloat rate = (total - shown.height()) / (room - shown.height());
    const CGFloat top = topOfRow(row), height = topOfRow(row + 1) - top;
    const CGFloat lowest = std::ceil((top + height - shown.height()) / rate), highest = std::floor(top / rate);
    const CGFloat target = std::clamp(shown.minY(), std::fmin(lowest, highest), std::fmax(lowest, highest));
    const CGFloat rowAt = shown.minY() > target ? target : target + shown.height() - height;
    shift_ = std::round(top - std::clamp(rowAt, target, target + std::fmax(shown.height() - height, 0)));
    shiftedAt_ = target;
    scrollToVisible({0, target, frame().width(), shown.height()});
    for (const auto& [index, rowView] : std::map(rowsInSight_))
        placeRow(*rowView, index);
    updateRowsInSight();
}

NSView* NSTableView::viewAtRow(int row) const {
    const auto found = rowsInSight_.find(row);
    return found == rowsInSight_.end() ? nullptr : found->second->cell();
}

std::optional<int> NSTableView::rowForView(const NSView& view) const {
    for (const auto& [row, rowView] : rowsInSight_) {
        if (view.isDescendantOf(*rowView))
            return row;
    }
    return std::nullopt;
}

Ref<NSView> NSTableView::makeView(const NSUserInterfaceItemIdentifier& identifier) {
    const auto spare = std::ranges::find_if(spareRows_, [&](const auto& rowView) {
        return rowView->cell() && rowView->cell()->identifier() == identifier;
    });
    if (spare == spareRows_.end())
        return nullptr;
    Ref cell = (*spare)->cell();
    lentRows_.push_back(*spare);
    spareRows_.erase(spare);
    cell->prepareForReuse();
    return cell;
}

void NSTableView::viewDidMoveToSuperview() {
    NSView::viewDidMoveToSuperview();
    placeSelf();
}

void NSTableView::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    // Any ancestor may scroll or move and so bring other rows into sight.
    windowUpdates_ = !window() ? Subscription() : window()->observeUpdates(weakly(this, [this] {
        if (updateRowsInSight())
            layoutSubtreeIfNeeded();
    }));
}

void NSTableView::layout() {
    NSView::layout();
    if (const RowRange inSight = rowsIn(visibleRect()); selectsFirstRowInSight_ && inSight.first < inSight.end) {
        selectsFirstRowInSight_ = false;
        if (!selectedRow_ && isFirstResponder())
            selectedRow_ = inSight.first;
    }
    for (const auto& [row, rowView] : std::map(rowsInSight_))
        placeRow(*rowView, row);
    updateRowsInSight();
}

bool NSTableView::updateRowsInSight() {
    if (isAskingDelegate_)
        return false;
    if (updateShift()) {
        for (const auto& [row, rowView] : std::map(rowsInSight_))
            placeRow(*rowView, row);
    }
    // The delegate may change the rows as it is asked, so what is missing is worked out anew after each. A delegate
    // that reloads every time would never let this end.
    bool changed = false;
    for (std::int64_t allowance = 1024 + 2 * std::int64_t{rowCount_}; allowance > 0; --allowance) {
        const RowRange wanted = rowsIn(visibleRect());
        if (!rowsInSight_.empty() &&
            !(wanted.contains(rowsInSight_.begin()->first) && wanted.contains(rowsInSight_.rbegin()->first))) {
            changeRows([&] { retireRows([&](int row) { return !wanted.contains(row); }); });
        } else if (std::ssize(rowsInSight_) < wanted.end - wanted.first) {
            int missing = wanted.first;
            while (rowsInSight_.contains(missing))
                ++missing;
            changeRows([&] { addRow(missing); });
        } else {
            break;
        }
        changed = true;
    }
    if (changed)
        postAccessibilityNotification(NSAccessibilityNotification::layoutChanged);
    return changed;
}

Ref<NSTableRowView> NSTableView::makeRowView(int row) {
    rowBeingAdded_ = row;
    const Ref<NSView> cell = loadView(row);
    rowBeingAdded_.reset();
    Ref<NSTableRowView> rowView;
    if (cell && cell->superview()) {
        // It is one that was lent, or one that the delegate keeps for itself.
        const Ref<NSTableRowView> holder = dynamic_cast<NSTableRowView*>(cell->superview());
        const auto readerRow = readerRows_.find(row);
        const bool wasReaders = readerRow != readerRows_.end() && readerRow->second == holder;
        if (std::erase(lentRows_, holder) + std::erase(spareRows_, holder) > 0 || wasReaders)
            rowView = holder;
    }
    for (const auto& unwanted : std::exchange(lentRows_, {}))
        unwanted->removeFromSuperview();
    if (!rowView) {
        rowView = make<NSTableRowView>(cell);
        addSubview(rowView);
    }
    return rowView;
}

void NSTableView::addRow(int row) {
    const Ref<NSTableRowView> rowView = makeRowView(row);
    if (auto madeForReader = readerRows_.extract(row); madeForReader && madeForReader.mapped() != rowView)
        madeForReader.mapped()->removeFromSuperview();
    rowsInSight_.emplace(row, rowView);
    CATransaction::withoutActions([&] { placeRow(*rowView, row); });
    rowView->setHidden(false);
}

int NSTableView::accessibilityRowCount() const {
    return rowCount_;
}

Ref<NSAccessibility> NSTableView::accessibilityRowAt(int row) {
    if (row < 0 || row >= rowCount_ || isAskingDelegate_)
        return nullptr;
    if (const auto inSight = rowsInSight_.find(row); inSight != rowsInSight_.end())
        return inSight->second;
    if (const auto made = readerRows_.find(row); made != readerRows_.end() && made->second->cell())
        return made->second;

    // Out of sight a row is made only for the reader, in its place, where the clip hides it. It is kept for a while in
    // case the reader asks again, and isn't listed among the children, which are the rows in sight.
    Ref<NSTableRowView> rowView;
    changeRows([&] {
        rowView = makeRowView(row);
        rowView->setHidden(false);
        CATransaction::withoutActions([&] { placeRow(*rowView, row); });
    });
    rowView->layoutSubtreeIfNeeded(); // Its cells are found by where they lie.
    readerRows_.insert_or_assign(row, rowView);
    readerRowOrder_.push_back(row);
    while (readerRows_.size() > readerRowLimit) {
        const int oldest = readerRowOrder_.front();
        readerRowOrder_.erase(readerRowOrder_.begin());
        if (std::ranges::find(readerRowOrder_, oldest) != readerRowOrder_.end())
            continue;
        if (const auto evicted = readerRows_.find(oldest); evicted != readerRows_.end()) {
            evicted->second->removeFromSuperview();
            readerRows_.erase(evicted);
        }
    }
    return rowView;
}

NSAccessibility::Elements NSTableView::defaultAccessibilityChildren() const {
    Elements rows;
    for (const auto& [row, rowView] : rowsInSight_)
        rows.emplace_back(rowView);
    return rows;
}

std::vector<int> NSTableView::accessibilitySelectedRows() const {
    return selectedRow_ ? std::vector{*selectedRow_} : std::vector<int>{};
}

void NSTableView::forgetReaderRows() {
    for (const auto& [row, rowView] : std::exchange(readerRows_, {}))
        rowView->removeFromSuperview();
    readerRowOrder_.clear();
}

void NSTableView::placeRow(NSTableRowView& rowView, int row) {
    const CGRect rect = rectOfRow(row);
    rowView.setFrame(rect);
    rowView.setAccessibilityRowIndex(row);
    rowView.setCellFrame(frameOfCell(row).offsetBy(-rect.minX(), -rect.minY()));
    rowView.setSelected(selectedRow_ == row, isFirstResponder() && window()->isNavigatingByKeyboard());
    decorate(rowView, row);
}

void NSTableView::retireRows(const std::function<bool(int)>& isRetired) {
    if (const auto row = currentRow(); row && isRetired(*row) && window()) {
        // The keyboard stays with the table when the view that had it goes.
        const auto* focused = dynamic_cast<NSView*>(window()->firstResponder());
        if (focused && rowForView(*focused)) {
            selectedRow_ = row;
            window()->makeFirstResponder(this);
        }
    }
    for (const auto& [row, rowView] : std::map(rowsInSight_)) {
        if (!isRetired(row))
            continue;
        rowsInSight_.erase(row);
        if (rowView->cell() && !rowView->cell()->identifier().empty()) {
            rowView->setHidden(true);
            spareRows_.push_back(rowView);
        } else {
            rowView->removeFromSuperview();
        }
    }

    // A delegate that never reuses must not make them pile up.
    const std::size_t limit = 64 + 2 * static_cast<std::size_t>(std::fmin(visibleRect().height() / rowHeight_, 1000));
    for (; spareRows_.size() > limit; spareRows_.erase(spareRows_.begin()))
        spareRows_.front()->removeFromSuperview();
}

std::optional<int> NSTableView::currentRow() const {
    const auto* focused = window() ? dynamic_cast<NSView*>(window()->firstResponder()) : nullptr;
    const auto row = focused ? rowForView(*focused) : std::nullopt;
    return row ? row : selectedRow_;
}

void NSTableView::selectRow(std::optional<int> row) {
    selectedRow_ = row >= 0 && row < rowCount_ ? row : std::nullopt;
    setNeedsLayout();
}

void NSTableView::moveKeyboardTo(int row) {
    scrollRowToVisible(row);
    updateRowsInSight();
    selectRow(row);
    layoutSubtreeIfNeeded();
    const auto found = rowsInSight_.find(row);
    if (!window() || found == rowsInSight_.end())
        return;
    const Ref rowView = found->second;
    NSView* cell = rowView->cell();
    if (!cell || !cell->canBecomeKeyView() || !window()->makeFirstResponder(cell)) {
        window()->makeFirstResponder(this);
        rowView->postAccessibilityNotification(NSAccessibilityNotification::focusedUIElementChanged);
    }
}

bool NSTableView::canBecomeKeyView() const {
    // Where the row that Tab would go to takes the focus, Tab goes straight to it. Other rows don't count: one that
    // takes no focus, such as a heading, mustn't hide the table.
    const auto takesFocus = [](const auto& row) { return row->canBecomeKeyView() || hasKeyView(*row); };
    return NSView::canBecomeKeyView() && rowCount_ > 0 &&
           (isFirstResponder() || std::ranges::none_of(subviewsInKeyViewLoop(), takesFocus));
}

NSViews NSTableView::subviewsInKeyViewLoop() const {
    const auto current = currentRow();
    const auto row = current && rowsInSight_.contains(*current) ? rowsInSight_.find(*current)
                                                                : rowsInSight_.lower_bound(rowsIn(visibleRect()).first);
    if (row == rowsInSight_.end())
        return {};
    return {row->second};
}

bool NSTableView::becomeFirstResponder() {
    const RowRange inSight = rowsIn(visibleRect());
    selectsFirstRowInSight_ = !selectedRow_ && inSight.first == inSight.end;
    selectRow(selectedRow_ || inSight.first == inSight.end ? selectedRow_ : inSight.first);
    return isEnabled_;
}

bool NSTableView::resignFirstResponder() {
    selectsFirstRowInSight_ = false;
    setNeedsLayout();
    return true;
}

bool NSTableView::mouseDown(const NSEvent& event) {
    const RowRange hit = rowsIn({convertFrom(event.locationInWindow, nullptr), {1, 0.001}});
    if (isEnabled_ && hit.first < hit.end)
        selectRow(hit.first);
    return false;
}

bool NSTableView::keyDown(const NSEvent& event) {
    if (!isEnabled_ || rowCount_ == 0)
        return false;
    const RowRange inSight = rowsIn(visibleRect());
    const int page = std::max(inSight.end - inSight.first - 1, 1);
    const auto current = currentRow();
    int row = current.value_or(inSight.first);
    // Without a current row, the first arrow lands on the first row in sight rather than passing it.
    switch (event.key) {
    case NSEvent::Key::upArrow: row -= current ? 1 : 0; break;
    case NSEvent::Key::downArrow: row += current ? 1 : 0; break;
    case NSEvent::Key::pageUp: row -= page; break;
    case NSEvent::Key::pageDown: row += page; break;
    case NSEvent::Key::home: row = 0; break;
    case NSEvent::Key::end: row = rowCount_ - 1; break;
    default: return false;
    }
    moveKeyboardTo(std::clamp(row, 0, rowCount_ - 1));
    return true;
}

} // namespace orvane
