/*
 * Builds a row of tabs and keeps one of them selected while there are items. The selected index is
 * not stored but read back from the buttons, so setSelectedIndex has to go over all of them.
 * Clicks and keys meet in choose, which selects the tab, moves the focus and then runs the action.
 */
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"

#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/views/NSWindow.h"

namespace orvane {
namespace {

constexpr CGFloat tabHeight = 40;

/// A title that has a line under it while it is selected.
class Tab final : public BRXStackButton {
public:
    explicit Tab(const BRXSelectionView::Item& item) {
        using enum NSLayoutAttribute;
        setTitle(item.title);
        setAccessibilityRole(NSAccessibilityRole::tab);
        setAccessibilityIdentifier(item.accessibilityId.rawValue);
        style().apply({.background = NSColor::clear()});
        style().apply(Dimensions{.minimumHeight = tabHeight});
        emplaceContentView(*this, line_, {leading, trailing, bottom}, false);
        addExactConstraints(*line_, std::nullopt, 2);
    }

    // Selecting the first tab at the end of setItems brings each new tab here, selected or not,
    // and so gives it its colours and its place in the Tab order.
    void setSelected(bool selected) override {
        constexpr auto base = BRXThemeColorBase::background;
        BRXStackButton::setSelected(selected);
        line_->setHidden(!selected);
        focus().enableFullKeyboardFocus = selected;
        auto colors = BRXComponentTypeSettings::Control::defaultForeground(controlStyle(), base);
        if (selected)
            colors = {brx::accent(), {}, {}, colors.disabled};
        if (const auto label = firstTitleLabel())
            label->style().apply(
                statefulSettings::fonts(colors, 14, BRXFontManager::FontTypes::bold, NSTextAlignment::center));
    }

private:
    // A tab 40 high gets an outline 24 high that is 4 wider at either end. The ring reaches at
    // most 4 further, so it is up to 32 high and stays within the tab.
    void updateFocusOutline() override { focus().setOutline(bounds().insetBy(-4, 8), 4); }

    Ref<BRXFillView> line_ =
        make<BRXFillView>(BRXFillView::Settings{.background = brx::accent(), .corner = BRXCornerSettings::round()});
};

} // namespace

BRXSelectionView::BRXSelectionView(BRXSelectionViewDesigner) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityRole(NSAccessibilityRole::tabGroup);
    row_->setSpacing(24);
    embedView(*this, row_);
}

void BRXSelectionView::setItems(const std::vector<Item>& items) {
    buttons_.clear();
    for (const Item& item : items) {
        const auto tab = make<Tab>(item);
        // The size before the tab is added is the tab's own index: 0, 1 and 2 for three items.
        tab->actionBlock = weakly(this, [this, index = buttons_.size()](auto&) { choose(index); });
        buttons_.emplace_back(tab);
    }
    row_->setViews({buttons_.begin(), buttons_.end()}, NSStackViewGravity::leading);
    setSelectedIndex(0);
}

std::optional<std::size_t> BRXSelectionView::selectedIndex() const {
    const auto selected = std::ranges::find_if(buttons_, [](const auto& button) { return button->isSelected(); });
    return selected == buttons_.end() ? std::nullopt : std::optional<std::size_t>(selected - buttons_.begin());
}

void BRXSelectionView::setSelectedIndex(std::size_t index) {
    if (index >= buttons_.size())
        return;
    for (const auto& button : buttons_)
        button->setSelected(button == buttons_[index]);
}

void BRXSelectionView::choose(std::size_t index) {
    // A click on the selected tab, or a key that leads back to it, neither moves the focus nor
    // runs the action.
    if (index >= buttons_.size() || selectedIndex() == index)
        return;
    setSelectedIndex(index);
    if (window())
        window()->makeFirstResponder(buttons_[index].get());
    // Runs last, so the action already finds the new index in selectedIndex.
    invokeCallback(*this, action, index);
}

bool BRXSelectionView::keyDown(const NSEvent& event) {
    using enum NSEvent::Key;
    const auto selected = selectedIndex();
    // A selected tab also means that the count is at least 1, which the remainder below needs.
    if (!selected || !event.modifierFlags.isEmpty())
        return false;
    const std::size_t count = buttons_.size();
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    // Adding count - 1 steps back without going below zero. Of three tabs with the first selected,
    // the left arrow gives (0 + 2) % 3 = 2, the last one. In a mirrored row the same key gives (0
    // + 1) % 3 = 1.
    if (event.key == leftArrow || event.key == rightArrow)
        choose((*selected + ((event.key == rightArrow) != isMirrored ? 1 : count - 1)) % count);
    else if (event.key == home || event.key == end)
        choose(event.key == home ? 0 : count - 1);
    else
        return false;
    return true;
}

CGSize BRXSelectionView::intrinsicContentSize() const {
    return {noIntrinsicMetric, tabHeight};
}

} // namespace orvane
