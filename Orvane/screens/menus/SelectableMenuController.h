#pragma once

#include "Orvane/screens/menus/SelectableMenuOptions.h"
#include "host/BrenvaUIKit/menus/BRXScrollMenu.h"
#include "host/Halvex/reactive/DisposablesHolder.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSViewController.h"

#include <unordered_set>

namespace orvane {

/// A small scrolling menu in which the user ticks several options. A click flips the item's own flag; the controller
/// publishes the set of ticked options, and whether the user has changed it.
template <MenuItemProtocol Option>
requires std::equality_comparable<Option> && requires(const Option& option) {
    std::hash<Option>{}(option);
}
///
/// - Shows: the menu of headers and items, each item with its tick.
/// - States: each item ticked or not; changed by the user or not.
/// - Keys: those of the kit's menu.
/// - Accessibility: a menu whose items carry their identifiers.
/// - Reports: each click's option identifier through `Reporting`; the ticked set and whether the user changed it in
///   their observables.
/// - Owner: the screen that opens it.
class SelectableMenuController final : public NSViewController {
public:
    using Row = SelectableMenuOptions<std::string, Option>;
    using Selection = std::unordered_set<Option>;

    explicit SelectableMenuController(Reporting reporting) : reporting_(std::move(reporting)) {}

    /// Whether the ticked options differ from `allOptions`, which nothing fills: so whether any is ticked.
    Ref<RxObservable<bool>> selectionMadeByUser() const { return selectionMadeByUser_; }
    Ref<RxObservable<Selection>> selectedOptions() const { return selectedOptions_; }

    /// Shows the rows in order. The flags of the rows before no longer count; the published set stays as it is.
    void set(const std::vector<Row>& options) {
        disposables_.disposeAll();
        BRXMenuOptions menuOptions;
        for (const Row& row : options) {
            if (const auto* item = row.selectableItem()) {
                // On the thread that changes the flag, which for a click is the main one.
                disposables_.append(item->selected->observe(
                    [controller = Weak<SelectableMenuController>(this), option = item->item](bool selected) {
                        if (const auto held = controller.lock())
                            held->itemChanged(option, selected);
                    }));
            }
            menuOptions.push_back(row.menuOption());
        }
        selectionMenu().menuView()->setOptions(menuOptions);
        selectionMenu().maximumHight = maximumHeight;
        selectionMenu().setProperSize();
    }

    /// Publishes the set as it is. The items' flags are the host's to make agree with it.
    void set(const Selection& initialSelection) { selectedOptions_->assign(initialSelection); }

    static constexpr CGFloat maximumHeight = 300;

protected:
    void loadView() override {
        this->setView(Ref<NSView>(&selectionMenu()));
        BRXMenu& menu = *selectionMenu().menuView();
        menu.internalStructure = BRXMenu::InternalStructure::stack;
        menu.selectedItemChangedCallback = weakly(
            this, [this, weakMenu = Weak<BRXMenu>(menu)](const BRXMenuOption& chosen) { choose(chosen, weakMenu); });
    }

private:
    BRXScrollMenu& selectionMenu() {
        if (!selectionMenu_)
            selectionMenu_ = make<BRXScrollMenu>();
        return *selectionMenu_;
    }

    void choose(const BRXMenuOption& chosen, const Weak<BRXMenu>& menu) {
        const auto option = chosen.as<typename Row::MenuOption>();
        const auto* item = option ? option->row().selectableItem() : nullptr;
        if (!item)
            return;
        reporting_.reportSelection(option->row().accessibilityId().rawValue);
        item->selected->assign(!item->selected->value());
        if (const auto shown = menu.lock())
            shown->reloadOptionData();
    }

    void itemChanged(const Option& item, bool selected) {
        Selection selection = selectedOptions_->value();
        if (selected)
            selection.insert(item);
        else
            selection.erase(item);
        selectionMadeByUser_->assignIfDifferent(selection != allOptions_);
        selectedOptions_->assignIfDifferent(std::move(selection));
    }

    Ref<BRXScrollMenu> selectionMenu_;
    Ref<Observable<bool>> selectionMadeByUser_ = make<Observable<bool>>(false);
    Ref<Observable<Selection>> selectedOptions_ = make<Observable<Selection>>();
    Selection allOptions_;
    DisposablesHolder disposables_;
    Reporting reporting_;
};

} // namespace orvane
