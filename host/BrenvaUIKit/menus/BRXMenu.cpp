/*
 * Shows options as a column of rows and turns keys into moves of the focus. `setOptions` builds
 * one row for each option, and the rows are from then on the sole record of the options. The tick,
 * the focus and the typed text are separate states: `keyRow` combines the first two into the row
 * from which `keyDown` starts. A change to the rows' content or height must end in
 * `rowsDidChange`, as the menu's size is the sum of theirs.
 */
#include "host/BrenvaUIKit/menus/BRXMenu.h"

#include "host/BrenvaUIKit/menus/BRXMenuRow.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr CGFloat padding = 4;
// Counted in rows that can take the focus, so headers don't use up a page.
constexpr std::ptrdiff_t rowsInPage = 8;

} // namespace

BRXMenu::BRXMenu() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::menu);
    // Just below the priority at which a window keeps its size, so a wide row is squeezed and
    // doesn't widen the window.
    setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1,
                                            NSUserInterfaceLayoutOrientation::horizontal);
}

BRXMenu::~BRXMenu() = default;

BRXMenuOptions BRXMenu::options() const {
    BRXMenuOptions options;
    for (const auto& row : rows_)
        options.push_back(row->option());
    return options;
}

// The new rows start without a tick, even for a value that was ticked before, so call
// `setSelectedOption` afterwards.
void BRXMenu::setOptions(const BRXMenuOptions& options) {
    removeSubviews(*this);
    rows_.clear();
    selectedRow_ = nullptr;
    for (const auto& option : options) {
        const auto row = make<BRXMenuRow>(option);
        if (itemHeight_)
            row->setItemHeight(*itemHeight_);
        row->actionBlock = weakly(this, [this, option](BRXStatefulView&) {
            // Asked at the time of the press, because an option may have been disabled since its
            // row was made.
            if (option->canBeChosen())
                invokeCallback(*this, selectedItemChangedCallback, option);
        });
        addSubview(row);
        rows_.push_back(row);
    }
    rowsDidChange();
}

void BRXMenu::setItemHeight(std::optional<CGFloat> height) {
    itemHeight_ = height;
    for (const auto& row : rows_)
        row->setItemHeight(height);
    rowsDidChange();
}

// Keeps the row objects, and with them the tick and the callbacks, unlike `setOptions`.
void BRXMenu::reloadOptionData() {
    for (const auto& row : rows_)
        row->reload();
    rowsDidChange();
}

void BRXMenu::rowsDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// A null option clears the tick. If several rows share a type and value, the first is ticked.
void BRXMenu::setSelectedOption(const BRXMenuOption& option) {
    const auto match = std::ranges::find_if(rows_, [&](const auto& row) {
        return option && row->option()->type() == option->type() && row->option()->value() == option->value();
    });
    selectedRow_ = match == rows_.end() ? nullptr : match->get();
    for (const auto& row : rows_) {
        if (row->isSelected() != (row == selectedRow_.get())) {
            row->setSelected(!row->isSelected());
            // The tick takes width from the title and moves the trailing view, so a repaint alone
            // isn't enough.
            row->setNeedsLayout();
        }
    }
}

BRXMenuRow* BRXMenu::keyRow() const {
    auto* focused = window() ? dynamic_cast<BRXMenuRow*>(window()->firstResponder()) : nullptr;
    if (focused && focused->superview() == this)
        return focused;
    // A ticked row that can't take the focus is passed over, or Tab would find no stop.
    if (selectedRow_ && selectedRow_.get()->acceptsFirstResponder())
        return selectedRow_.get();
    const auto first = std::ranges::find_if(rows_, &BRXMenuRow::acceptsFirstResponder);
    return first == rows_.end() ? nullptr : first->get();
}

// Three rows of 32 give 3 * 32 + 2 * 4 = 104 in height.
CGSize BRXMenu::intrinsicContentSize() const {
    CGSize size;
    for (const auto& row : rows_)
        size = {std::max(size.width, row->naturalSize().width), size.height + row->naturalSize().height};
    return {size.width + 2 * padding, size.height + 2 * padding};
}

void BRXMenu::layout() {
    NSView::layout();
    CGFloat top = padding;
    for (const auto& row : rows_) {
        row->setFrame({padding, top, std::max(bounds().width() - 2 * padding, 0.0), row->naturalSize().height});
        top = row->frame().maxY();
    }
}

// Returns false for keys it has no use for, so that the row can handle them.
bool BRXMenu::keyDown(const NSEvent& event) {
    std::vector<Ref<BRXMenuRow>> items;
    std::ranges::copy_if(rows_, std::back_inserter(items), &BRXMenuRow::acceptsFirstResponder);
    if (items.empty() || !window())
        return false;
    const std::ptrdiff_t count = std::ssize(items);
    // A row that isn't among the items is found at the end, and the remainder turns that index
    // into 0.
    const std::ptrdiff_t current = (std::ranges::find(items, Ref(keyRow())) - items.begin()) % count;
    // After opening with the pointer the first row has the focus unseen, so the keys start from outside the list.
    const bool isSeen = items[current]->focus().isMarked() || items[current]->isSelected();

    std::ptrdiff_t target = current;
    // Typing comes before the switch, so that a space within a name is taken as text.
    if (typing_.takes(event)) {
        std::vector<std::string> names;
        names.reserve(items.size());
        for (const auto& item : items)
            names.push_back(item->option()->name());
        const auto match = typing_.match(event, names, isSeen ? std::optional<std::size_t>(current) : std::nullopt);
        // Without a match the focus stays put, but the key still counts as handled.
        target = match ? static_cast<std::ptrdiff_t>(*match) : current;
    } else {
        using enum NSEvent::Key;
        switch (event.key) {
        // Both arrows wrap round: of five items, down from 4 gives 5 % 5 = 0, and up from 0 gives
        // 4 % 5 = 4.
        case downArrow: target = isSeen ? (current + 1) % count : current; break;
        case upArrow: target = (current + count - 1) % count; break;
        case pageDown: target = std::min(current + rowsInPage, count - 1); break;
        case pageUp: target = std::max<std::ptrdiff_t>(current - rowsInPage, 0); break;
        case home: target = 0; break;
        case end: target = count - 1; break;
        case return_:
            // Return doesn't choose a row that has no visible mark.
            if (isSeen)
                items[current]->performUserAction();
            return isSeen;
        default: return false;
        }
        // Moving by key ends the name being typed, so the next letter begins a new one.
        typing_.reset();
    }
    window()->makeFirstResponder(items[target].get());
    items[target]->focus().setFocused(true);
    items[target]->setNeedsDisplay();
    // Grown by the padding, so that reaching the first or last row also reveals the menu's edge.
    items[target]->scrollToVisible(items[target]->bounds().insetBy(0, -padding));
    return true;
}

} // namespace orvane
