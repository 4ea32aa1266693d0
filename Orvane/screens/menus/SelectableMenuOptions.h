#pragma once

#include "Orvane/screens/menus/MenuItemProtocol.h"
#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "host/Halvex/reactive/Observable.h"

#include <variant>

namespace orvane {

/// One row of a selectable menu: a section's header, or an item that can be ticked. Copies of an item share its flag.
template <MenuItemProtocol Header, MenuItemProtocol Item>
struct SelectableMenuOptions {
    /// An item and whether it is ticked.
    struct SelectableItem {
        SelectableItem(Item item, bool selected) : item(std::move(item)), selected(make<Observable<bool>>(selected)) {}

        Item item;
        /// Whether the item is ticked. The menu flips it on a click, and the host may set it.
        Ref<RxObservable<bool>> selected;
    };

    static SelectableMenuOptions header(Header header) { return {std::move(header)}; }
    static SelectableMenuOptions item(Item item, bool selected) { return {SelectableItem(std::move(item), selected)}; }

    std::variant<Header, SelectableItem> row;

    const SelectableItem* selectableItem() const { return std::get_if<SelectableItem>(&row); }

    BRXDropdownMenuOptionsTypes type() const {
        return selectableItem() ? BRXDropdownMenuOptionsTypes::item : BRXDropdownMenuOptionsTypes::header;
    }
    std::string name() const {
        return std::visit([](const auto& content) { return menuItems::title(contentOf(content)); }, row);
    }
    BRXAccessibilityIdentifier accessibilityId() const {
        return std::visit([](const auto& content) { return menuItems::accessibilityId(contentOf(content)); }, row);
    }
    /// An item's icon for whether it is ticked now. A header has none.
    Ref<NSImage> icon() const {
        const SelectableItem* shown = selectableItem();
        if (!shown)
            return nullptr;
        return shown->selected->value() ? menuItems::iconSelected(shown->item) : menuItems::iconUnselected(shown->item);
    }

    class MenuOption;
    Ref<MenuOption> menuOption() const { return make<MenuOption>(*this); }

private:
    static const Header& contentOf(const Header& header) { return header; }
    static const Item& contentOf(const SelectableItem& item) { return item.item; }
};

/// The row as the kit's menu takes it.
template <MenuItemProtocol Header, MenuItemProtocol Item>
class SelectableMenuOptions<Header, Item>::MenuOption final : public Object, public BRXDropdownMenuOptionsProtocol {
public:
    explicit MenuOption(SelectableMenuOptions row) : row_(std::move(row)) {}

    const SelectableMenuOptions& row() const { return row_; }

    BRXDropdownMenuOptionsTypes type() const override { return row_.type(); }
    Value value() const override { return row_.name(); }
    std::string name() const override { return row_.name(); }
    BRXAccessibilityIdentifier accessibilityId() const override { return row_.accessibilityId(); }
    Ref<NSImage> icon() const override { return row_.icon(); }

private:
    SelectableMenuOptions row_;
};

} // namespace orvane
