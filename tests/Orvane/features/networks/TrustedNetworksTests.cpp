/*
 * Drives the trusted-networks sheet as a user would and checks its table, its connection box and
 * the calls it makes. Two sample objects feed it: the manager publishes known networks and records
 * trust and remove calls, and the tracker says which networks are connected. A test usually fills
 * both, shows the sheet, then clicks, hovers or presses keys and reads the rows again. After a
 * change to a sheet already on show, the test settles or advances the clock before it looks. The
 * last two tests compare the two ways of hosting the sheet: presented over another controller and
 * laid out in place.
 */
#include "Orvane/controls/buttons/ORVActivityButton.h"
#include "Orvane/controls/table/ORVListOrderView.h"
#include "Orvane/features/networks/ORVTrustedNetworksSheet.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/host/SampleNetworks.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using gallery::SampleNetwork;
using gallery::SampleNetworkManager;
using gallery::SampleNetworkTracker;
using gallery::SampleOutcome;
using Status = ORVIconWithStatusView::Status;

// The identifier comes from the name unless one is given, so network("Cafe") has "id-Cafe". Two
// networks that share a name need an explicit identifier to count as different ones.
Ref<HXNetworkProtocol> network(const std::string& name, bool trusted = true, const std::string& identifier = {}) {
    return make<SampleNetwork>(identifier.empty() ? "id-" + name : identifier, name, trusted);
}

// The test framework builds a new fixture for each test, so recorded calls, the chosen outcome and
// the connections never carry over.
class TrustedNetworks : public HostTest {
protected:
    // Builds the sheet without showing it, for the test that has to present it itself.
    Ref<ORVTrustedNetworksSheet> makeSheet(bool inPlace = false) {
        return host().makeController<ORVTrustedNetworksSheet>(Ref<HXNetworkManagerProtocol>(manager),
                                                              Ref<HXNetworkTrackerProtocol>(tracker), inPlace);
    }

    Ref<ORVTrustedNetworksSheet> showSheet(bool inPlace = false) {
        auto sheet = makeSheet(inPlace);
        // The in-place test relies on this size: its width of 900 and its table bottom of 700 - 24
        // come from here.
        show(sheet, {900, 700});
        return sheet;
    }

    // Reads the cells the table holds at this moment. Call it again after a change, as a cell
    // fetched earlier may by then show another network. A view of another class would give a null
    // entry, which the callers don't check for.
    static std::vector<Ref<ORVTrustedNetworksTableCellView>> rows(ORVTrustedNetworksSheet& sheet) {
        NSTableView& table = *sheet.sheetView().tableview()->tableView();
        std::vector<Ref<ORVTrustedNetworksTableCellView>> rows;
        rows.reserve(static_cast<std::size_t>(table.numberOfRows()));
        for (int row = 0; row < table.numberOfRows(); ++row)
            rows.emplace_back(dynamic_cast<ORVTrustedNetworksTableCellView*>(table.viewAtRow(row)));
        return rows;
    }

    /// Each row's name, with a star where it shows the Connected badge.
    static std::vector<std::string> shownRows(ORVTrustedNetworksSheet& sheet) {
        // A connected Office reads "Office*" and an unconnected one "Office", so one comparison
        // covers order, names and badges.
        std::vector<std::string> shown;
        for (const auto& row : rows(sheet))
            shown.push_back(row->nameLabel()->stringValue() + (row->connectedBadge() ? "*" : ""));
        return shown;
    }

    Ref<SampleNetworkManager> manager = make<SampleNetworkManager>();
    Ref<SampleNetworkTracker> tracker = make<SampleNetworkTracker>();
};

TEST_F(TrustedNetworks, ListsTheTrustedNetworksByNameInEitherDirection) {
    // Airport is not trusted, so it must be missing from the rows in both directions.
    manager->publish({network("beta"), network("Alpha"), network("Airport", false), network("gamma")});
    const auto sheet = showSheet();
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Alpha", "beta", "gamma"}));

    const auto sortCell =
        sheet->sheetView().tableview()->headerViewMultiColumn().orderView(RVOTableColumnTag::location);
    ASSERT_TRUE(sortCell);
    EXPECT_EQ(sortCell->titleLabel()->stringValue(), "Trusted Network");
    click(*sortCell);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"gamma", "beta", "Alpha"}));
    click(*sortCell);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Alpha", "beta", "gamma"}));

    // Names that differ only in case keep the manager's order, both ways.
    manager->publish({network("home", true, "1"), network("Home", true, "2")});
    // The sheet is already on show, so the new list has to be settled before the rows are read.
    // What was published before showSheet needs no such step.
    settle();
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"home", "Home"}));
    // This third click turns the order to descending. Simply reversing the ascending list would
    // give Home, home, so names that compare equal must stay as published: identifier 1, then 2.
    click(*sortCell);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"home", "Home"}));

    // With an untrusted network alone, the table has to end up empty rather than keep its old
    // rows.
    manager->publish({network("Airport", false)});
    settle();
    EXPECT_TRUE(shownRows(*sheet).empty());
}

TEST_F(TrustedNetworks, TheBoxShowsTheConnectionsAndTrustsThemAll) {
    // The two Cafes share a name but not an identifier, and the manager is told of the first
    // alone. That separates what goes by name from what goes by network.
    const auto office = network("Office"), cafe = network("Cafe", false), cafeTwin = network("Cafe", false, "cafe-2");
    manager->publish({office, cafe, network("Home")});
    tracker->connect({office, cafe, cafeTwin});
    const auto sheet = showSheet();
    ORVConnectedNetworksView& box = *sheet->sheetView().connectedView();
    EXPECT_EQ(box.title()->stringValue(), "Connected to");
    // Office was connected first, yet Cafe leads: the names are sorted as well as merged.
    EXPECT_EQ(box.nameField()->stringValue(), "Cafe | Office") << "each name once";
    // The number follows the three connections, not the two names shown.
    EXPECT_EQ(box.icon()->status(), Status(ORVIconWithStatusView::Primary{3}));
    EXPECT_EQ(box.accessibilityTitle(), "Cafe | Office");
    EXPECT_EQ(box.accessibilityHelp(), "Connected to");
    EXPECT_TRUE(box.cta()->isEnabled());
    EXPECT_EQ(box.cta()->title(), "TRUST");
    // Cafe is connected but not yet trusted, so it has no row. Home is trusted but not connected,
    // so it has no star.
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Home", "Office*"}));

    click(*box.cta());
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"view", "click add"}));
    ASSERT_EQ(manager->calls.size(), 1u);
    // A recorded call pairs true for trusting, or false for removing, with the identifiers. They
    // come in the tracker's order and include Office, which was trusted already.
    EXPECT_EQ(manager->calls[0], (std::pair<bool, std::vector<std::string>>{true, {"id-Office", "id-Cafe", "cafe-2"}}));
    // The manager answers after its delay, so the new rows can be expected once the clock has
    // moved that far. The second Cafe then has a row of its own.
    advance(SampleNetworkManager::delay);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Cafe*", "Cafe*", "Home", "Office*"}));

    // Offline: the notice, no button and no marks.
    tracker->connect({});
    settle();
    EXPECT_EQ(box.nameField()->stringValue(), "You’re currently offline.");
    EXPECT_EQ(box.icon()->status(), Status(ORVIconWithStatusView::Info{}));
    EXPECT_TRUE(box.cta()->isHidden());
    EXPECT_FALSE(box.cta()->isEnabled());
    EXPECT_EQ(box.accessibilityTitle(), "");
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Cafe", "Cafe", "Home", "Office"}));

    // Connected where trusting is not allowed: the button shows, but can't be pressed.
    tracker->isTrustDisabled = true;
    tracker->connect({cafe});
    settle();
    EXPECT_FALSE(box.cta()->isHidden());
    EXPECT_FALSE(box.cta()->isEnabled());
}

TEST_F(TrustedNetworks, TabReachesTrustAndSpacePressesIt) {
    tracker->connect({network("Cafe", false)});
    const auto sheet = showSheet();
    const auto trust = sheet->sheetView().connectedView()->cta();
    // The limit of eight presses makes an unreachable button fail at the assertion below instead
    // of looping forever, and leaves the exact number of tab stops open.
    for (int presses = 0; presses < 8 && window().firstResponder() != trust.get(); ++presses)
        press(NSEvent::Key::tab);
    ASSERT_EQ(window().firstResponder(), trust.get());
    press(NSEvent::Key::space);
    ASSERT_EQ(manager->calls.size(), 1u);
    advance(SampleNetworkManager::delay);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Cafe*"}));
}

TEST_F(TrustedNetworks, AConnectionChangeReloadsOnlyTheRowsWhoseMarkChanges) {
    const auto office = network("Office");
    manager->publish({office, network("Home")});
    tracker->connect({office});
    const auto sheet = showSheet();
    // Home sorts first, so row 1 is Office. Holding a reference keeps this badge alive, so a
    // rebuilt badge can't take its address and pass the comparison below by chance.
    const Ref<NSView> badge = rows(*sheet)[1]->connectedBadge();
    ASSERT_TRUE(badge);
    tracker->connect({office, network("Cafe", false)});
    settle();
    EXPECT_EQ(rows(*sheet)[1]->connectedBadge(), badge) << "not reloaded";
    tracker->connect({network("Cafe", false)});
    settle();
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Home", "Office"}));
}

TEST_F(TrustedNetworks, RemoveAsksTheManagerAndSpinsUntilItAnswers) {
    manager->publish({network("Home"), network("Office")});
    const auto sheet = showSheet();
    const auto office = rows(*sheet)[1];
    // The remove button shows while its row is hovered, so the pointer has to be there before the
    // click.
    hover(*office);
    ORVActivityButton& remove = office->removeButton();
    EXPECT_FALSE(remove.isHiddenOrHasHiddenAncestor()) << "shown while the row is hovered";
    EXPECT_EQ(remove.frame().size, (CGSize{24, 24}));
    EXPECT_EQ(remove.accessibilityTitle(), "Remove");
    EXPECT_EQ(remove.toolTipCreationContext()->tooltipText(), "Remove");

    // The outcome is set before the click, so that it applies to the removal the click starts.
    manager->outcome = SampleOutcome::fail;
    click(remove);
    EXPECT_TRUE(remove.isRunning());
    EXPECT_EQ(manager->calls.back(), (std::pair<bool, std::vector<std::string>>{false, {"id-Office"}}));
    advance(SampleNetworkManager::delay);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Home", "Office"})) << "nothing said of the failure";
    // The row is fetched afresh, so this checks the button now on show and not the one held from
    // before.
    EXPECT_FALSE(rows(*sheet)[1]->removeButton().isRunning());

    manager->outcome = SampleOutcome::succeed;
    hover(*rows(*sheet)[1]);
    click(rows(*sheet)[1]->removeButton());
    advance(SampleNetworkManager::delay);
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Home"}));
    // Both presses are reported, the failed one too, and the failure adds no line of its own.
    EXPECT_EQ(takeReportLines(),
              (std::vector<std::string>{"view", "click remove in tbl.networks", "click remove in tbl.networks"}));
}

TEST_F(TrustedNetworks, AReusedRowKeepsNothingOfItsFormerNetwork) {
    manager->publish({network("Home"), network("Office")});
    tracker->connect({network("Office")});
    const auto sheet = showSheet();
    // A slow answer keeps the removal pending while the list is replaced below.
    manager->outcome = SampleOutcome::beSlow;
    const Ref<ORVTrustedNetworksTableCellView> office = rows(*sheet)[1];
    hover(*office);
    click(office->removeButton());
    ASSERT_TRUE(office->removeButton().isRunning());

    // The list changes elsewhere while Office's removal is still under way.
    manager->publish({network("Garden"), network("Home")});
    settle();
    EXPECT_EQ(shownRows(*sheet), (std::vector<std::string>{"Garden", "Home"}));
    for (const auto& row : rows(*sheet))
        EXPECT_FALSE(row->removeButton().isRunning()) << row->nameLabel()->stringValue();
    // Row 1 was Office and is now Home. The identifier sent must be that of the network now shown,
    // not the one the cell held when its first removal began.
    hover(*rows(*sheet)[1]);
    click(rows(*sheet)[1]->removeButton());
    EXPECT_EQ(manager->calls.back(), (std::pair<bool, std::vector<std::string>>{false, {"id-Home"}}));
    // Lets the slow answers arrive while the sheet still exists. Nothing is expected afterwards,
    // so the check is that a late answer does no harm.
    advance(SampleNetworkManager::slowDelay);
}

TEST_F(TrustedNetworks, ANameIsShownAsPlainTextOnOneLineThatReordersNothingAroundIt) {
    // Markup and format specifiers stay literal. A control character becomes its visible symbol at
    // U+2400 plus its code, so the bell, 7, gives U+2407. The lone right-to-left override becomes
    // U+FFFD, while the Hebrew name keeps its closed embedding and is wrapped in an isolate,
    // U+2068 to U+2069.
    const std::pair<std::string, std::string> cases[] = {
        {"Free [h]Wi-Fi[/h]\nclick here %@ %d", "Free [h]Wi-Fi[/h]\u240Aclick here %@ %d"},
        {"Guest\u202E1", "Guest\uFFFD1"},
        {"\u05D1\u05D9\u05EA \u202Bx\u202C", "\u2068\u05D1\u05D9\u05EA \u202Bx\u202C\u2069"},
        {"bell\a", "bell\u2407"},
    };
    for (const auto& [name, shown] : cases) {
        manager->publish({network(name)});
        tracker->connect({network(name)});
        // Each case gets a new sheet, and the published list holds one network, so row 0 is the
        // one under test.
        const auto sheet = showSheet();
        const auto row = rows(*sheet)[0];
        EXPECT_EQ(row->nameLabel()->stringValue(), shown);
        EXPECT_EQ(row->accessibilityLabel(), shown);
        EXPECT_TRUE(row->nameLabel()->usesSingleLineMode());
        EXPECT_LE(row->nameLabel()->frame().height(), 24);
        ORVConnectedNetworksView& box = *sheet->sheetView().connectedView();
        EXPECT_EQ(box.nameField()->stringValue(), shown);
        EXPECT_TRUE(box.nameField()->usesSingleLineMode());
        EXPECT_LE(box.nameField()->frame().height(), 24);
    }
}

TEST_F(TrustedNetworks, AsASheetItClosesThroughCloseAloneWhichEscapePressesToo) {
    const auto presenter = make<NSViewController>();
    presenter->setView(views::make());
    show(presenter);
    std::optional<ModalResponse> ended;
    // The inner block drops the test's own reference. After that, the weak one shows whether
    // closing really lets go of the sheet or something still holds it.
    Weak<ORVTrustedNetworksSheet> released;
    {
        const auto sheet = makeSheet();
        released = sheet;
        ASSERT_TRUE(brxPresentAsSheet(*presenter, sheet, [&](ModalResponse code) { ended = code; }));
        settle();
        EXPECT_EQ(sheet->view()->frame().width(), 776);
        EXPECT_EQ(sheet->view()->accessibilityIdentifier(), "sample");
        EXPECT_EQ(sheet->sheetView().title()->alignment(), NSTextAlignment::center);
        EXPECT_EQ(sheet->sheetView().tableview()->frame().height(), 200);
        EXPECT_EQ(sheet->sheetView().cancelButton()->title(), "CLOSE");
    }
    press(NSEvent::Key::escape);
    EXPECT_EQ(ended, -1000);
    // Escape leaves the same report as a click on the close button would, so both take one path.
    EXPECT_EQ(takeReportLines(), (std::vector<std::string>{"view", "click close"}));
    EXPECT_FALSE(released);
}

TEST_F(TrustedNetworks, InPlaceItHasNoCloseButtonAndTakesTheHostsSize) {
    manager->publish({network("Home")});
    const auto sheet = showSheet(true);
    TrustedNetworksSheetView& view = sheet->sheetView();
    // The button object still exists in place; it just belongs to no view.
    EXPECT_FALSE(view.cancelButton()->superview());
    EXPECT_EQ(view.frame().width(), 900);
    EXPECT_EQ(view.title()->alignment(), NSTextAlignment::natural);
    EXPECT_EQ(view.subtitle()->alignment(), NSTextAlignment::natural);
    EXPECT_EQ(placeIn(*view.title(), view).minY(), 0);
    EXPECT_EQ(placeIn(*view.tableview(), view).maxY(), 700 - 24) << "the table takes the rest";
    EXPECT_TRUE(std::ranges::none_of(view.subviews(),
                                     [](const Ref<NSView>& subview) { return bool(subview.as<BRXSeparator>()); }));
}

} // namespace
} // namespace orvane
