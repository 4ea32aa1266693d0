/*
 * Drives multi-column rows, their selectable variant, their headers and the sort cells through
 * pointer, keyboard and state changes. RecordingRow logs the hooks in the order the base class
 * calls them, and FileItem is an observable selection that counts what a row writes to it. The
 * Headers fixture extends Rows and collects the sort orders a header publishes. Layout is checked
 * in points, and settle comes before checks that depend on a pending update.
 */
#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/foundation/style/RVOStyleGuide.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Descriptor = RVOTableColumnDescriptor;
using Header = Descriptor::Header;
using State = HXTableSelectableItemsOverAllSelectionStates;
using testing::ElementsAre;

// Covers the kinds of column the tests need: a narrow first one, a flexible one, a sortable fixed
// one and an autohide one without a header. The flag makes the first column sortable, which
// decides whether a header puts a check box there.
std::vector<Descriptor> fileColumns(bool sortableSelect = false) {
    const auto title = [](std::string name, bool sortable) {
        return Header::header(std::move(name), sortable, Header::ColumnsToMerge::columns(0, 0), Header::Leading{},
                              false);
    };
    return {Descriptor::fixed(32, "select", false, title("", sortableSelect)),
            Descriptor::weighted(1, "name", false, title("Name", true)),
            Descriptor::fixed(80, "size", false, title("Size", true)),
            Descriptor::fixed(32, "more", true, std::nullopt)};
}

/// Writes down its hooks as they run.
class RecordingRow final : public ORVMultiColumnTableRowView {
public:
    /// The record may outlive the test's variables, as the window goes last.
    explicit RecordingRow(std::shared_ptr<std::vector<std::string>> heard)
        : ORVMultiColumnTableRowView(fileColumns(), 8, defaultInsets()), heard_(std::move(heard)) {}

    // Public here, so that tests can ask for an update themselves after changing something the row
    // does not watch.
    void updateTargetState() override {
        heard_->push_back("update");
        ORVMultiColumnTableRowView::updateTargetState();
    }

protected:
    Ref<BRXFillView> makeBackgroundView() override {
        heard_->push_back("background");
        return ORVMultiColumnTableRowView::makeBackgroundView();
    }
    void setupSeparator() override {
        heard_->push_back("separator");
        ORVMultiColumnTableRowView::setupSeparator();
    }
    // Only logs, so the cells stay empty until a test sets one up.
    void didCreate(RVOColumnView& cell) override { heard_->push_back("cell " + cell.columnTag().value); }
    void cellDidCreateColumnViews() override { heard_->push_back("done"); }

private:
    std::shared_ptr<std::vector<std::string>> heard_;
};

// Tests change the state directly to play the item's side. Only setSelected, which the row calls,
// raises the writes count, so the two directions can be told apart.
class FileItem final : public Object, public HXTableSelectableItemProtocol {
public:
    Ref<RxObservable<State>> selectionState() const override { return state; }
    bool isSelected() const override { return state->value() == State::on; }
    void setSelected(bool isSelected) override {
        ++writes;
        state->assign(isSelected ? State::on : State::off);
    }
    bool allowsSelectionChange() const override { return allowsChange; }

    Ref<Observable<State>> state = make<Observable<State>>(State::off);
    int writes = 0;
    // A plain flag that notifies nobody: a row learns of a change only by asking again.
    bool allowsChange = true;
};

class Rows : public HostTest {
protected:
    template <class Row>
    Ref<Row> placeRow(Ref<Row> row) {
        addSizeConstraints(*row, 500, 40);
        place(row);
        return row;
    }

    static NSColor background(ORVMultiColumnTableRowView& row) {
        return row.backgroundView()->layer()->backgroundColor();
    }
};

// The row is never placed in a window, so the whole sequence has to come from make alone. The
// update runs after the last cell exists and before the closing hook.
TEST_F(Rows, TheHooksRunInTheirOrderStraightAfterConstruction) {
    const auto heard = std::make_shared<std::vector<std::string>>();
    const auto row = make<RecordingRow>(heard);
    EXPECT_THAT(*heard, ElementsAre("background", "separator", "cell select", "cell name", "cell size", "cell more",
                                    "update", "done"));
    EXPECT_EQ(row->columnView("size"), row->columnViews()[2]);
    // An unknown tag gives null, unlike asking a cell for content it does not have.
    EXPECT_EQ(row->columnView("time"), nullptr);
    EXPECT_EQ(row->accessibilityRole(), NSAccessibilityRole::row);
}

TEST_F(Rows, NewColumnsReplaceTheCellsTheBackgroundAndTheLayout) {
    const auto heard = std::make_shared<std::vector<std::string>>();
    const auto row = placeRow(make<RecordingRow>(heard));
    const auto formerCell = row->columnViews()[0];
    const auto formerBackground = row->backgroundView();
    // Counts the constraints the row holds for its separator. If a rebuild added new ones without
    // removing the old, the count would grow.
    const auto separatorConstraints = [&] {
        return std::ranges::count_if(row->constraints(), [&](const auto& constraint) {
            return constraint->firstItem() == row->separator().get();
        });
    };
    const auto before = separatorConstraints();
    // Drops the record of the first build, so that what follows belongs to setColumnViews alone.
    heard->clear();

    row->setColumnViews(
        {Descriptor::fixed(100, "icon", false, std::nullopt), Descriptor::weighted(1, "name", false, std::nullopt)}, 0,
        NSEdgeInsets{});
    settle();
    EXPECT_THAT(*heard, ElementsAre("background", "separator", "cell icon", "cell name", "update", "done"));
    EXPECT_FALSE(formerCell->superview());
    EXPECT_FALSE(formerBackground->superview());
    EXPECT_EQ(separatorConstraints(), before);
    // The line is one point high at the bottom of a 40 point row, hence y = 39. The weighted cell
    // gets 500 - 100 = 400, as the new layout has neither spacing nor insets.
    EXPECT_EQ(placeIn(*row->separator(), *row), (CGRect{0, 39, 500, 1}));
    EXPECT_EQ(placeIn(*row->columnView("name"), *row).width(), 400);
}

TEST_F(Rows, TheBackgroundAndTheAutohideCellsFollowThePointer) {
    const auto row = placeRow(make<RecordingRow>(std::make_shared<std::vector<std::string>>()));
    const auto& more = *row->columnView("more");
    const auto highlights = RVOStyleGuide::ORVMultiColumnTableRowView::highlightColors();
    settle();
    EXPECT_EQ(background(*row), NSColor::clear());
    EXPECT_TRUE(more.isHidden());

    hover(*row);
    EXPECT_EQ(background(*row), highlights[BRXControlState::hover]);
    EXPECT_FALSE(more.isHidden());
    mouseDown(*row);
    EXPECT_EQ(background(*row), highlights[BRXControlState::pressed]);
    mouseUp();
    // Keep hidden wins over the pointer, which is still on the row. The flag is set on the cell,
    // and the row is then told to update.
    row->columnView("size")->setKeepHidden(true);
    row->updateTargetState();
    EXPECT_TRUE(row->columnView("size")->isHidden());

    movePointerAway();
    EXPECT_TRUE(more.isHidden());
    // Without highlighting the background stays clear under the pointer, and the autohide cells no
    // longer hide once it has left.
    row->setFocusHighlightable(false);
    hover(*row);
    EXPECT_EQ(background(*row), NSColor::clear());
    movePointerAway();
    EXPECT_FALSE(more.isHidden());
}

TEST_F(Rows, APopUpFromARowKeepsItsCellsShownUntilItCloses) {
    const auto row = placeRow(make<RecordingRow>(std::make_shared<std::vector<std::string>>()));
    const auto& more = *row->columnView("more");
    hover(*row);
    const auto popUp = make<NSWindow>(CGSize{80, 40});
    // The pop-up is anchored at the autohide cell. If that cell hid when the pointer moved off to
    // the pop-up, the anchor would vanish under it.
    window().showPopUp(popUp, *row->columnView("more"), {});
    movePointerAway();
    EXPECT_FALSE(more.isHidden());
    popUp->close();
    // No settle before this check on purpose: closing the pop-up has to update the row itself.
    EXPECT_TRUE(more.isHidden()) << "at once, before the window lays out again";
}

/// A selectable row whose check box may hide while the row is idle.
class HidingBoxRow final : public ORVSelectableMultiColumnTableRowView {
public:
    explicit HidingBoxRow(Reporting reporting)
        : ORVSelectableMultiColumnTableRowView(std::move(reporting), fileColumns(), 8, NSEdgeInsets{}) {}

protected:
    // The select column's descriptor has autohide off, so this override alone is what lets the box
    // hide.
    bool selectColumnCanAutohide() const override { return true; }
};

TEST_F(Rows, NoCellHidesFromAScreenReader) {
    const auto plain =
        placeRow(make<ORVSelectableMultiColumnTableRowView>(reporting(), fileColumns(), 8, NSEdgeInsets{}));
    const auto hiding = make<HidingBoxRow>(reporting());
    settle();
    // Both rows are idle. The plain one keeps its select cell and hides only the autohide cell,
    // while the other hides its box as well.
    EXPECT_FALSE(plain->columnView("select")->isHidden());
    EXPECT_TRUE(plain->columnView("more")->isHidden());
    EXPECT_TRUE(hiding->columnView("select")->isHidden());

    // With a screen reader running, hidden cells would be out of its reach, so each cell must show
    // even in an idle row. The update is called by hand after the flag is set.
    NSApplication::shared().setScreenReaderRunning(true);
    for (const auto& row : {Ref<ORVMultiColumnTableRowView>(plain), Ref<ORVMultiColumnTableRowView>(hiding)}) {
        row->updateTargetState();
        for (const auto& cell : row->columnViews())
            EXPECT_FALSE(cell->isHidden()) << cell->columnTag().value;
    }
}

TEST_F(Rows, FocusInsideARowKeepsItsCellsShown) {
    const auto row = placeRow(make<RecordingRow>(std::make_shared<std::vector<std::string>>()));
    const auto button = row->columnView("more")->setupAsImageButton(BRXVectorImage("dot", 8, 8, {}, {}), "more");
    button->actionBlock = [](auto&) {};
    click(*row);
    EXPECT_TRUE(row->isFirstResponder());
    // Focus moves from the row to a button inside it. The pointer then leaves, so focus is the
    // only thing left that can keep the cell shown.
    window().makeFirstResponder(button.get());
    movePointerAway();
    EXPECT_FALSE(row->columnView("more")->isHidden());
    window().makeFirstResponder(nullptr);
    // Losing focus takes effect with the next settle, whereas closing a pop-up hides the cells at
    // once.
    settle();
    EXPECT_TRUE(row->columnView("more")->isHidden());
}

TEST_F(Rows, TheCheckBoxShowsTheItemAndAClickWritesItBack) {
    const auto row = placeRow(make<ORVSelectableMultiColumnTableRowView>(reporting(), fileColumns(), 8,
                                                                         ORVMultiColumnTableRowView::defaultInsets()));
    // The click is reported after the action.
    std::vector<std::string> actions;
    row->selectAction = [&](bool isOn) {
        // Looks for report lines while the action runs. If the report came first, the entry would
        // read "on after a report" and the comparison at the end would fail.
        actions.push_back(std::string(isOn ? "on" : "off") + (takeReportLines().empty() ? "" : " after a report"));
    };
    const auto item = make<FileItem>();
    item->state->assign(State::mixed);
    row->setItem(item);
    EXPECT_EQ(row->selectionState(), NSControlStateValue::mixed);

    const auto box = findNamed<BRXCheckBox>(*row, "selectItem.checkBox");
    ASSERT_TRUE(box);
    // A click on the row counts as one on its box: a mixed state turns on, the item is written,
    // and the report names the box.
    click(*row);
    EXPECT_EQ(row->selectionState(), NSControlStateValue::on);
    EXPECT_TRUE(item->isSelected());
    EXPECT_THAT(takeReportLines(), ElementsAre("click selectItem.checkBox"));
    click(*box);
    EXPECT_FALSE(item->isSelected());
    EXPECT_THAT(takeReportLines(), ElementsAre("click selectItem.checkBox"));
    EXPECT_THAT(actions, ElementsAre("on", "off"));

    // Mixed leaves the item as it is.
    row->setSelectionState(NSControlStateValue::mixed);
    // With the item taken away the row must stop following it, so the hidden state assigned next
    // leaves the box visible. Setting the item again applies that state at once.
    row->setItem(nullptr);
    item->state->assign(State::hidden);
    EXPECT_FALSE(box->isHidden());
    row->setItem(item);
    EXPECT_TRUE(box->isHidden());
    // One write for each of the two clicks. Neither setting an item nor showing the mixed state
    // writes back.
    EXPECT_EQ(item->writes, 2);
}

TEST_F(Rows, TheKeyboardsFocusShowsOnATickedRowToo) {
    const auto row = placeRow(make<ORVSelectableMultiColumnTableRowView>(reporting(), fileColumns(), 8,
                                                                         ORVMultiColumnTableRowView::defaultInsets()));
    const auto item = make<FileItem>();
    item->state->assign(State::on);
    row->setItem(item);
    settle();
    // Taken after the tick is painted, so that focus is the only difference between the two
    // pictures. A tick's own highlight must not cover the focus mark.
    const CGImage unfocused = window().snapshot();
    press(NSEvent::Key::tab);
    ASSERT_TRUE(row->isFirstResponder());
    EXPECT_FALSE(window().snapshot() == unfocused);
}

TEST_F(Rows, AReusedRowComesBackEnabledWithItsCheckBoxWithinTheItemsRule) {
    const auto row = make<ORVSelectableMultiColumnTableRowView>(reporting(), fileColumns(), 8, NSEdgeInsets{});
    const auto item = make<FileItem>();
    row->setItem(item);
    const auto box = findAll<BRXCheckBox>(*row).at(0);
    row->setEnabled(false);
    EXPECT_FALSE(box->isEnabled());
    // A row may be disabled when it goes back for reuse, and the next user must not inherit that.
    row->prepareForReuse();
    EXPECT_TRUE(row->isEnabled());
    EXPECT_TRUE(box->isEnabled());

    // The item now forbids changes. Reuse still enables the row, but the box follows the item, so
    // enabling the row must not enable the box blindly.
    item->allowsChange = false;
    row->setEnabled(false);
    row->prepareForReuse();
    EXPECT_TRUE(row->isEnabled());
    EXPECT_FALSE(box->isEnabled());
}

class Headers : public Rows {
protected:
    Ref<ORVMultiColumnTableRowViewHeader> header =
        make<ORVMultiColumnTableRowViewHeader>(reporting(), fileColumns(), 8, NSEdgeInsets{});

    // Turns the published values into short texts, such as "size up" for size ascending and "none"
    // for no order.
    std::vector<std::string> published() {
        std::vector<std::string> values;
        values.reserve(heard_.size());
        for (const auto& value : heard_) {
            values.push_back(!value ? "none"
                                    : value->tag.value + (value->order == ORVListOrder::ascending ? " up" : " down"));
        }
        return values;
    }

    void SetUp() override {
        // Observing does not replay the current value: the tests expect no leading "none" in the
        // list.
        subscription_ = header->sortedBy()->observe([this](const auto& value) { heard_.push_back(value); });
    }

private:
    std::vector<std::optional<ORVMultiColumnTableRowViewHeader::SortOrder>> heard_;
    // Declared after the vector its callback writes to, so it is destroyed before that vector.
    Disposable subscription_;
};

TEST_F(Headers, EachClickOnASortCellPublishesItsColumnAndOrder) {
    placeRow(header);
    const auto name = header->orderView("name"), size = header->orderView("size");
    ASSERT_TRUE(name && size);
    EXPECT_FALSE(header->sortedBy()->value());
    click(*name);
    click(*name);
    click(*size);
    // Sorting from code acts like a click: size already shows descending, so it turns to
    // ascending. A column without a sort cell is ignored, and deselectAll clears the cells without
    // publishing.
    header->sortBy("size");
    header->sortBy("more");
    header->deselectAll();
    EXPECT_THAT(published(), ElementsAre("name down", "name up", "size down", "size up"));
    EXPECT_FALSE(name->order());
    // The published value outlives deselectAll, which resets only what the cells show.
    EXPECT_EQ(header->sortedBy()->value()->tag, RVOTableColumnTag::size);

    // The next selection of a cleared cell starts from its default order. The first click
    // therefore gives ascending and the second descending.
    size->setDefaultOrder(ORVListOrder::ascending);
    click(*size);
    click(*size);
    EXPECT_THAT(published(), testing::IsSupersetOf({"size up", "size down"}));
    EXPECT_EQ(size->order(), ORVListOrder::descending);
}

TEST_F(Headers, TheSelectAllBoxIsInTheFirstColumnAndListedOnce) {
    placeRow(header);
    const auto boxes = findAll<BRXCheckBox>(*header);
    ASSERT_EQ(boxes.size(), 1u);
    const auto children = header->accessibilityChildren();
    EXPECT_EQ(std::ranges::count(children, Ref<NSAccessibility>(boxes[0])), 1);
    // The first column is 32 points wide and starts at 0, as there are no insets, so its middle is
    // at 16.
    EXPECT_EQ(placeIn(*boxes[0], *header).midX(), 16);

    // When the first column is sortable its header cell is a sort cell, and no select-all box is
    // made.
    const auto sortableFirst =
        make<ORVMultiColumnTableRowViewHeader>(reporting(), fileColumns(true), 8, NSEdgeInsets{});
    EXPECT_TRUE(findAll<BRXCheckBox>(*sortableFirst).empty());
    EXPECT_TRUE(sortableFirst->orderView("select"));
}

TEST_F(Headers, DisablingTheHeaderDisablesItsSortCellsAndTheBackgroundStopsAboveTheBottom) {
    placeRow(header);
    header->setEnabled(false);
    EXPECT_FALSE(header->orderView("name")->isEnabled());
    // A disabled sort cell must swallow the click, so nothing may be published.
    click(*header->orderView("name"));
    EXPECT_TRUE(published().empty());
    header->setEnabled(true);
    header->enableOrdering("size", false);
    EXPECT_TRUE(header->orderView("name")->isEnabled());
    EXPECT_FALSE(header->orderView("size")->isEnabled());
    // The header is 40 points high and its background 32, which leaves 8 points free at the
    // bottom.
    EXPECT_EQ(placeIn(*header->backgroundView(), *header), (CGRect{0, 0, 500, 32}));
    EXPECT_EQ(header->accessibilityRole(), NSAccessibilityRole::group);
}

TEST_F(Headers, TitlesSpanTheirMergedColumnsAndMergeCountsOutOfRangeStopAtTheEnds) {
    // Makes a fixed 100 point column whose title also covers the given numbers of columns before
    // and after it.
    const auto merged = [](int previous, int next, Header::Alignment alignment) {
        return Descriptor::fixed(
            100, "name", false,
            Header::header("Name", false, Header::ColumnsToMerge::columns(previous, next), alignment, false));
    };
    const auto blank = Descriptor::fixed(100, "", false, std::nullopt);
    const auto row = make<ORVMultiColumnTableRowViewHeader>(
        reporting(), std::vector{blank, merged(1, 1, Header::Center{}), blank, merged(0, 9, Header::Leading{8})}, 0,
        NSEdgeInsets{}, std::nullopt, std::nullopt, std::nullopt);
    addSizeConstraints(*row, 400, 40);
    place(row);
    const auto labels = findAll<BRXTextField>(*row);
    ASSERT_EQ(labels.size(), 2u);
    // The first title spans columns 0 to 2, from 0 to 300, so its centre is at 150. The second
    // starts in the last column at 300 plus its leading 8; the nine columns it asks for after that
    // do not exist and are cut to none.
    EXPECT_EQ(placeIn(*labels[0], *row).midX(), 150);
    EXPECT_EQ(placeIn(*labels[1], *row).minX(), 308);
}

TEST_F(Headers, ASortCellTurnsItsArrowForTheOrderItShows) {
    using enum ORVListOrder;
    struct Case {
        ORVListOrder defaultOrder{};
        int selections{};
        std::optional<ORVListOrder> order;
        CGFloat imageTurn{}, viewTurn{};
    };
    // Two turns add up. The image is turned by 180 when the default order is ascending, and the
    // view by another 180 when the shown order differs from the default. Descending over an
    // ascending default gives 180 + 180 = 360, the same look as unturned.
    for (const auto& [defaultOrder, selections, order, imageTurn, viewTurn] :
         {Case{descending, 0, std::nullopt, 0, 0}, Case{descending, 1, descending, 0, 0},
          Case{descending, 2, ascending, 0, 180}, Case{ascending, 0, std::nullopt, 180, 0},
          Case{ascending, 1, ascending, 180, 0}, Case{ascending, 2, descending, 180, 180},
          Case{descending, 3, descending, 0, 0}}) {
        const auto cell = make<ORVListOrderView>(RVOTableColumnTag::size);
        cell->setDefaultOrder(defaultOrder);
        for (int selection = 0; selection < selections; ++selection)
            cell->updateState(true);
        EXPECT_EQ(cell->order(), order);
        const auto arrow = findAll<BRXStatefulImageView>(*cell).at(0);
        EXPECT_EQ(arrow->vectorImage()->canvas().rotation, imageTurn);
        EXPECT_EQ(findAll<BRXRotationView>(*cell).at(0)->rotation().degrees, viewTurn);
        const auto& looks = selections > 0 ? RVOStyleGuide::ORVListOrderView::selectedColor
                                           : RVOStyleGuide::ORVListOrderView::deselectedColor;
        EXPECT_EQ(arrow->style().vectorTint(), looks());
    }
}

TEST_F(Headers, ASortCellPaintsTheBackgroundOfItsStyleForItsState) {
    const auto cell = make<ORVListOrderView>(RVOTableColumnTag::name);
    cell->titleLabel()->setStringValue("Name");
    place(cell);
    const auto background = findAll<BRXFillView>(*cell).at(0);
    const NSColor before = background->layer()->backgroundColor();
    // An empty style must leave the present background as it is.
    cell->style().apply({});
    settle();
    EXPECT_EQ(background->layer()->backgroundColor(), before);

    cell->style().apply(
        {.backgroundColor = BRXStatefulSettings<NSColor>(NSColor::red(), NSColor::gray(), std::nullopt)});
    hover(*cell);
    EXPECT_EQ(background->layer()->backgroundColor(), NSColor::gray());
    // The pointer is still on the cell, so this also shows that disabled wins over hover: the
    // background goes from gray back to red, and the arrow takes the disabled state too.
    cell->setEnabled(false);
    settle();
    EXPECT_EQ(background->layer()->backgroundColor(), NSColor::red());
    EXPECT_EQ(findAll<BRXStatefulImageView>(*cell).at(0)->state(), BRXControlState::disabled);
}

} // namespace
} // namespace orvane
