/*
 * Shows dashboard entries in three groups: a sidebar with names, the same sidebar as icons, and a
 * feature selector. makeItem creates the entries of all groups and collects them in one list, and
 * a click passes through select, which uses the superview to find the group. The groups need no
 * bookkeeping of their own, but each must keep its entries directly in one container.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/features/DashboardSectionItemView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using Item = DashboardSectionItemView;

class SectionItemsPage final : public CataloguePage {
public:
    SectionItemsPage()
        : CataloguePage("Dashboard entries",
                        "The entry of each feature in the sidebar and in the feature selector: whole or as the icon "
                        "alone, selected or not, with a badge. Click an entry to select it.") {}

private:
    void viewDidLoad() override {
        addSection("Sidebar", makeSidebar());
        addSection("Sidebar, icons only", makeIconsOnly());
        addSection("Feature selector, with and without a warning badge", makeSelector());
    }

    Ref<Item> makeItem(Item::Layouts layout, const BRXVectorImage& icon, std::string name) {
        auto item = make<Item>(layout);
        item->setIcon(icon);
        item->label()->setStringValue(name);
        // The name is moved away here, so the label has to be given its copy first.
        item->setAccessibilityLabel(std::move(name));
        // The page, not the entry, decides what is selected, since the other entries of the group
        // have to change too.
        item->actionBlock = weakly(this, [this](BRXStatefulView& sender) { select(sender); });
        items_.push_back(item);
        return item;
    }

    void select(BRXStatefulView& chosen) {
        // Each group selects within itself: the items of one column share a superview.
        for (const auto& item : items_) {
            // Clicking “VPN” among the icons selects it, clears its three neighbours and leaves
            // the other two groups as they were. An entry wrapped in a view of its own would fall
            // out of its group.
            if (item->superview() == chosen.superview())
                item->setSelected(item.get() == &chosen);
        }
    }

    NSViews sidebarItems(bool withNames) {
        const std::tuple<BRXVectorImage, const char*, bool> entries[] = {
            {vectorImages::ic_24_website(), "Web Shield", false},
            {vectorImages::ic_24_block(), "Firewall", true},
            {vectorImages::ic_24_vpn_protection(), "VPN", false},
            {vectorImages::ic_24_lock_filled(), "Password Guard", true},
        };
        NSViews items;
        for (const auto& [icon, name, hasDot] : entries) {
            const auto item = makeItem(Item::Layouts::leftSideBar, icon, name);
            // The badge view is there on each entry; the table only decides whether it shows.
            item->badgeView()->setHidden(!hasDot);
            // Entries with names get a width of 220 and a free height. Those reduced to an icon
            // get no constraint here, so they can grow when their names are shown.
            if (withNames)
                addExactConstraints(*item, 220, std::nullopt);
            else
                item->showIconOnly();
            items.emplace_back(item);
        }
        // Set directly rather than through select: the entries aren't in a column yet, and select
        // goes by their superview.
        items.front().as<Item>()->setSelected(true);
        return items;
    }

    Ref<NSView> makeSidebar() {
        return row({column(sidebarItems(true), 4),
                    note("The red dot is the host's to show: here on Firewall and Password Guard.")},
                   32, NSLayoutAttribute::top);
    }

    Ref<NSView> makeIconsOnly() {
        // The button's action keeps its own copy of this list. The copy refers to the same
        // entries, so switching it changes the ones in the column.
        const auto items = sidebarItems(false);
        const auto toggle = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Show the names",
            .style = BRXComponentType::Control::Style::secondary,
            .action = [items, shown = false](BRXStatefulView& sender) mutable {
                // The flag lives in the action and lasts from click to click, hence the mutable
                // lambda. It starts false to match the icons: the first click shows the names and
                // offers “Show the icons only”.
                shown = !shown;
                for (const auto& view : items) {
                    if (shown)
                        view.as<Item>()->showFullView();
                    else
                        view.as<Item>()->showIconOnly();
                }
                dynamic_cast<BRXTextButton&>(sender).setTitle(shown ? "Show the icons only" : "Show the names");
            }});
        return row({column(items, 4), toggle}, 32, NSLayoutAttribute::top);
    }

    Ref<NSView> makeSelector() {
        const std::pair<BRXVectorImage, const char*> entries[] = {
            {vectorImages::ic_24_malware(), "Scan"},
            {vectorImages::ic_24_website(), "Web Shield"},
            {vectorImages::ic_24_wifi_home(), "Wi-Fi Inspector"},
        };
        NSViews items;
        for (const auto& [icon, name] : entries) {
            const auto item = makeItem(Item::Layouts::featuresSelector, icon, name);
            items.emplace_back(item);
        }
        // The first entry stays without a badge for comparison, the second shows the badge alone,
        // and the third shows it together with the selection.
        items[1].as<Item>()->showBadge(Item::BadgeTypes::warning);
        items[2].as<Item>()->showBadge(Item::BadgeTypes::warning);
        items[2].as<Item>()->setSelected(true);
        return row(items, 8);
    }

    // Holds the entries of all three groups, in the order they were made.
    std::vector<Ref<Item>> items_;
};

const PageRegistration<SectionItemsPage> registration("dashboard/section-items");

} // namespace
} // namespace orvane::gallery
