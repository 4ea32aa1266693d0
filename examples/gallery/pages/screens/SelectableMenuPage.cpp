/*
 * Shows a menu of tick boxes beside a summary of what is ticked. Loading the page fills the menu
 * with rows and a starting selection, then observes the selection that the menu publishes. Each
 * value observed arrives on the main queue at showSelection, which rewrites the two notes. The
 * button takes another path: it assigns the tick of the rows kept in rows_ and leaves the notes to
 * the observer.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/screens/menus/SelectableMenuController.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

#include <algorithm>

namespace orvane::gallery {
namespace {

/// A place that a scan can cover.
struct ScanArea {
    // The only field, so it serves as title, accessibility identifier, equality and hash at once.
    // Two areas with the same name are one and the same area.
    std::string name;

    std::string title() const { return name; }
    BRXAccessibilityIdentifier accessibilityId() const {
        return accessibilityIdentifiers::action(name, accessibilityIdentifiers::Role::checkBox);
    }
    Ref<NSImage> iconSelected() const { return mark(true); }
    Ref<NSImage> iconUnselected() const { return mark(false); }

    /// A ticked box, or an empty one.
    static Ref<NSImage> mark(bool ticked) {
        // The block may run after mark has returned, so it holds ticked by value. The colours are
        // looked up inside it, each time it draws.
        return make<NSImage>(CGSize{20, 20}, [ticked](CGContext& context, const CGRect& rect) {
            // An inset of 2 turns the canvas of 20 into a box of 16. The outline of 1.5 reaches
            // 0.75 beyond that path, so it still fits in the margin.
            const CGPath box = CGPath::roundedRect(rect.insetBy(2, 2), 4);
            if (!ticked)
                return context.stroke(box, brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary),
                                      {.width = 1.5});
            context.fill(box, brx::accent());
            // These points are fixed for a canvas of 20 and do not follow rect, so another size
            // needs new ones.
            CGPath tick;
            tick.move({6, 10});
            tick.addLine({9, 7});
            tick.addLine({14.5, 13});
            context.stroke(tick, brx::on(BRXThemeColorBase::accent),
                           {.width = 2, .cap = CGLineCap::round, .join = CGLineJoin::round});
        });
    }

    // Has to agree with the hash below: both look at the name alone.
    bool operator==(const ScanArea&) const = default;
};

} // namespace
} // namespace orvane::gallery

// Stands between two halves of the namespace because the specialization must be declared before
// Menu first makes use of the hash.
template <>
struct std::hash<orvane::gallery::ScanArea> {
    std::size_t operator()(const orvane::gallery::ScanArea& area) const { return std::hash<std::string>()(area.name); }
};

namespace orvane::gallery {
namespace {

using Menu = SelectableMenuController<ScanArea>;

class SelectableMenuPage final : public CataloguePage {
public:
    SelectableMenuPage()
        : CataloguePage("Selectable menu", "Tick the places that a custom scan covers. The menu publishes what is "
                                           "ticked, and whether the user has ticked anything.") {}

private:
    void viewDidLoad() override {
        rows_ = {Menu::Row::header("This computer"),
                 Menu::Row::item({"Applications"}, true),
                 Menu::Row::item({"Documents"}, false),
                 Menu::Row::item({"Downloads"}, true),
                 Menu::Row::header("Devices"),
                 Menu::Row::item({"USB drives"}, false),
                 Menu::Row::item({"Network volumes"}, false),
                 Menu::Row::item({"Backup disks"}, false)};
        menu_->set(rows_);
        // Names the same two areas that are passed true in the rows above; keep both in step.
        menu_->set(Menu::Selection{{"Applications"}, {"Downloads"}});
        addChild(menu_);
        addSizeConstraints(*menu_->view(), 260, std::nullopt);

        const auto tickAll = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Tick every device",
            .style = BRXComponentType::Control::Style::secondary,
            .action = weakly(this,
                             [this](auto&) {
                                 for (const auto& row : rows_) {
                                     const auto* item = row.selectableItem();
                                     // Devices are found by exclusion, so a new place that is not
                                     // a device must be added here. As it stands, the three rows
                                     // under "Devices" are ticked and "Documents" keeps its state.
                                     if (item && item->item.name != "Applications" && item->item.name != "Documents" &&
                                         item->item.name != "Downloads")
                                         item->selected->assign(true);
                                 }
                             }),
        });
        disposables_.append(menu_->selectedOptions()->observe(ObserverRegistrationOptions::invokeNowAsync,
                                                              DispatchQueue::main(),
                                                              weakly(this, &SelectableMenuPage::showSelection)));
        addSection("Scan areas",
                   row({menu_->view(), column({summary_, changed_, tickAll}, 12)}, 32, NSLayoutAttribute::top));
    }

    void showSelection(const Menu::Selection& selection) {
        std::vector<std::string> names;
        for (const auto& area : selection)
            names.push_back(area.name);
        // The order in which a selection is walked is not relied on. Downloads and Applications
        // are listed as Applications, then Downloads.
        std::ranges::sort(names);
        std::string text = names.empty() ? "Nothing is ticked." : "Ticked:";
        for (const auto& name : names)
            text += "\n• " + name;
        summary_->setStringValue(text);
        changed_->setStringValue(menu_->selectionMadeByUser()->value() ? "Changed by the user."
                                                                       : "As the scan was set up.");
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    // Uses host_ in its initializer, so it must stay declared after it.
    Ref<Menu> menu_ = make<Menu>(host_->reporting("custom-scan"));
    std::vector<Menu::Row> rows_;
    Ref<NSTextField> summary_ = note("");
    Ref<NSTextField> changed_ = note("");
    DisposablesHolder disposables_;
};

const PageRegistration<SelectableMenuPage> registration("screens/selectable-menu");

} // namespace
} // namespace orvane::gallery
