/*
 * Drives a menu of tickable rows through clicks, through its set methods and through the flags of
 * the rows, and checks what it reports, publishes and draws. The option type supplies the title,
 * identifier, icons, equality and hash that the controller works with. The fixture keeps copies of
 * the rows it hands over; their flags are shared with the menu, so a click shows in the copy and a
 * change to the copy reaches the menu. Selections that arrive at the observer are collected in
 * published, in order of arrival.
 */
#include "Orvane/screens/menus/SelectableMenuController.h"
#include "host/BrenvaUIKit/menus/BRXMenuRow.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/views/NSImageView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Areas of the computer that a scan can cover, each with a tick of its own colour.
struct ScanArea {
    std::string name;

    std::string title() const { return name; }
    BRXAccessibilityIdentifier accessibilityId() const { return name + ".area"; }
    Ref<NSImage> iconSelected() const { return tick(NSColor{0, 0.6, 0}); }
    Ref<NSImage> iconUnselected() const { return tick(NSColor::gray()); }

    // A square of one flat colour, so that a single pixel from its centre tells the ticked icon
    // from the unticked one.
    static Ref<NSImage> tick(NSColor color) {
        return make<NSImage>(CGSize{16, 16}, [color](CGContext& context, const CGRect& rect) {
            context.fill(CGPath::rect(rect), color);
        });
    }

    bool operator==(const ScanArea&) const = default;
};

} // namespace
} // namespace orvane

// The specialisation has to be declared before code that instantiates the hash, and it can't stand
// inside orvane, which is why that namespace is closed above and opened again below.
template <>
struct std::hash<orvane::ScanArea> {
    // Equality compares the name, the sole field, so hashing it gives equal areas equal hashes. A
    // field added to the struct would take part in equality at once, but not here.
    std::size_t operator()(const orvane::ScanArea& area) const { return std::hash<std::string>()(area.name); }
};

namespace orvane {
namespace {

class SelectableMenu : public HostTest {
protected:
    using Controller = SelectableMenuController<ScanArea>;
    using Row = Controller::Row;

    SelectableMenu() {
        menu->set(rows);
        show(menu, {300, 400});
        // Observing doesn't deliver the current selection, so published starts empty and holds
        // changes alone.
        disposables.append(menu->selectedOptions()->observe([this](const Controller::Selection& selection) {
            std::vector<std::string> names;
            for (const auto& area : selection)
                names.push_back(area.name);
            // Sorted so that the expectations don't depend on the order in which the selection
            // yields its areas.
            std::ranges::sort(names);
            published.push_back(names);
        }));
    }

    Ref<BRXMenuRow> row(std::string_view name) { return findNamed<BRXMenuRow>(*menu->view(), name); }
    // The index counts headers too and has to be that of an item row: 1, 2 or 4.
    const Row::SelectableItem& item(int index) { return *rows[index].selectableItem(); }

    Ref<Controller> menu = make<Controller>(reporting());
    std::vector<Row> rows{Row::header("Locations"), Row::item({"Downloads"}, false), Row::item({"Documents"}, false),
                          Row::header("Devices"), Row::item({"USB drives"}, false)};
    std::vector<std::vector<std::string>> published;
    // Declared last and so destroyed first, while published, which the observer writes to, still
    // exists.
    DisposablesHolder disposables;
};

TEST_F(SelectableMenu, AClickTicksTheItemReportsItAndPublishesTheSelection) {
    ASSERT_TRUE(row("Downloads"));
    EXPECT_FALSE(menu->selectionMadeByUser()->value());
    click(*row("Downloads"));
    EXPECT_TRUE(item(1).selected->value());
    EXPECT_TRUE(menu->selectionMadeByUser()->value());
    EXPECT_THAT(takeReportLines(), ElementsAre("select Downloads.area"));
    click(*row("USB drives"));
    click(*row("Downloads"));
    EXPECT_THAT(published, ElementsAre(ElementsAre("Downloads"), ElementsAre("Downloads", "USB drives"),
                                       ElementsAre("USB drives")));
    click(*row("USB drives"));
    // Clearing the last tick turns the flag back to false, so it is no mere record that a click
    // took place.
    EXPECT_FALSE(menu->selectionMadeByUser()->value());
    EXPECT_THAT(published.back(), IsEmpty());
}

TEST_F(SelectableMenu, TheRowShowsTheIconOfItsState) {
    // Looks the row up anew at each call, because a click reloads the menu. A row without an image
    // gives 0.
    const auto shownIcon = [&] {
        const auto icons = findAll<NSImageView>(*row("Documents"));
        return icons.empty() ? 0 : pixel(*icons.front(), icons.front()->bounds().center());
    };
    EXPECT_EQ(shownIcon(), rgba(NSColor::gray()));
    click(*row("Documents"));
    EXPECT_EQ(shownIcon(), rgba(NSColor{0, 0.6, 0}));
    EXPECT_EQ(findAll<NSImageView>(*row("Locations")).size(), 0);

    // A change by the host doesn't reload the menu.
    item(2).selected->assign(false);
    // The flag is false by now, while the icon is still the one drawn at the last reload.
    EXPECT_EQ(shownIcon(), rgba(NSColor{0, 0.6, 0}));
}

TEST_F(SelectableMenu, AHeaderDoesNothingAndTheHostsOwnChangesCountToo) {
    click(*row("Locations"));
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_THAT(published, IsEmpty());

    item(4).selected->assign(true);
    EXPECT_THAT(published, ElementsAre(ElementsAre("USB drives")));
    EXPECT_TRUE(menu->selectionMadeByUser()->value());
}

TEST_F(SelectableMenu, TheInitialSelectionIsPublishedAsItIs) {
    menu->set(Controller::Selection{{"Documents"}});
    EXPECT_THAT(published, ElementsAre(ElementsAre("Documents")));
    // A selection given through set is published once but doesn't count as the user's, unlike a
    // flag assigned directly.
    EXPECT_FALSE(menu->selectionMadeByUser()->value());
    item(1).selected->assign(true);
    EXPECT_THAT(published.back(), ElementsAre("Documents", "Downloads"));
}

TEST_F(SelectableMenu, FlagsOfFormerRowsNoLongerCount) {
    const auto former = rows;
    menu->set(std::vector<Row>{Row::item({"Applications"}, false)});
    // The copied row still shares its flag with the row the menu had, so this shows that the menu
    // stopped listening to it.
    former[1].selectableItem()->selected->assign(true);
    EXPECT_THAT(published, IsEmpty());
    EXPECT_FALSE(row("Downloads"));
    click(*row("Applications"));
    EXPECT_THAT(published, ElementsAre(ElementsAre("Applications")));
}

TEST_F(SelectableMenu, TextsAreItemsWithBlankIcons) {
    using Texts = SelectableMenuController<std::string>;
    const auto texts = make<Texts>(reporting());
    const std::vector<Texts::Row> textRows{Texts::Row::item("Monday", true)};
    texts->set(textRows);
    const auto selected = textRows[0].icon();
    EXPECT_EQ(selected->size(), (CGSize{24, 24}));
    textRows[0].selectableItem()->selected->assign(false);
    // Ticked or not, the icon keeps the same size, so the text beside it doesn't shift.
    EXPECT_EQ(textRows[0].icon()->size(), (CGSize{24, 24}));
    // A plain string has no identifier of its own, so the row derives one from the text and the
    // button role.
    EXPECT_EQ(textRows[0].accessibilityId(),
              accessibilityIdentifiers::action("Monday", accessibilityIdentifiers::Role::button));
    EXPECT_EQ(textRows[0].name(), "Monday");
}

} // namespace
} // namespace orvane
