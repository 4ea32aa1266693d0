#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"

namespace orvane {

enum class BRXSelectionViewDesigner { tabs };

/// A row of titles, one of which is selected. It is one stop for Tab; the arrow keys, Home and End move within it.
class BRXSelectionView : public NSView {
public:
    struct Item {
        std::string title;
        BRXAccessibilityIdentifier accessibilityId;
    };

    explicit BRXSelectionView(BRXSelectionViewDesigner design = BRXSelectionViewDesigner::tabs);

    /// Runs when the person selects another item.
    std::function<void(std::size_t index)> action;

    /// Selects the first.
    void setItems(const std::vector<Item>& items);
    const std::vector<Ref<BRXStackButton>>& buttons() const { return buttons_; }

    /// None while there are no items.
    std::optional<std::size_t> selectedIndex() const;
    /// Runs no action. An index that has no item is ignored.
    void setSelectedIndex(std::size_t index);

    bool keyDown(const NSEvent& event) override;
    CGSize intrinsicContentSize() const override;

private:
    void choose(std::size_t index);

    Ref<NSStackView> row_ = make<NSStackView>();
    std::vector<Ref<BRXStackButton>> buttons_;
};

} // namespace orvane
