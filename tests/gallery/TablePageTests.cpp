/*
 * Works the quarantine table through its sort cells, check boxes, row menu and accessibility
 * cells. Visible results are read from row views, and counts and chosen actions from the notes on
 * the page. Rows are numbered from 0, and input is mostly followed by settle() so that the views
 * show the new state before they are read.
 */
#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVTableView.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/menus/BRXMenu.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane::gallery {
namespace {

/// The gallery's quarantine of 100,000 files, as a person uses it.
class TablePage : public HostTest {
protected:
    void SetUp() override {
        root_ = show(findPage("controls/table")->make(), {880, 720}).contentView();
        settle();
        table_ = findAll<ORVTableView>(*root_).front();
    }

    ORVMultiColumnTableRowViewHeader& header() { return table_->headerViewMultiColumn(); }
    ORVSelectableMultiColumnTableRowView& row(int index) {
        // The row needs a view at that moment, so ask for rows in sight. Casting to a reference
        // throws std::bad_cast if the view is of another type.
        return dynamic_cast<ORVSelectableMultiColumnTableRowView&>(*table_->tableView()->viewAtRow(index));
    }
    std::string cellText(int index, const RVOTableColumnTag& tag) {
        return row(index).columnView(tag)->labelView()->stringValue();
    }
    /// The note that starts with these words.
    std::string note(std::string_view start) {
        // The first field with this beginning wins, and no match gives an empty string, which then
        // fails the comparison in the test.
        for (const auto& field : findAll<NSTextField>(*root_)) {
            if (field->stringValue().starts_with(start))
                return field->stringValue();
        }
        return {};
    }
    // Takes the window attached last, or null when there is none, so it also tells whether a menu
    // is open.
    NSWindow* popUp() { return window().attachedWindows().empty() ? nullptr : window().attachedWindows().back().get(); }

    NSView* root_ = nullptr;
    Ref<ORVTableView> table_;
};

TEST_F(TablePage, ASortCellOrdersTheFilesAndASecondClickTurnsTheOrder) {
    // The newest file comes first at the start.
    EXPECT_EQ(cellText(0, RVOTableColumnTag::time), "Just now");
    click(*header().orderView(RVOTableColumnTag::name));
    settle();
    // The first click sorts from the end of the alphabet, so row 0 holds the last name, and the
    // second click brings the first name there.
    const std::string last = cellText(0, RVOTableColumnTag::name);
    click(*header().orderView(RVOTableColumnTag::name));
    settle();
    const std::string first = cellText(0, RVOTableColumnTag::name);
    EXPECT_LT(first, last);
    EXPECT_LT(first, cellText(1, RVOTableColumnTag::name));
}

TEST_F(TablePage, TheBoxOverAllChoosesEveryFileAndARowsBoxOneOfThem) {
    click(*findAll<BRXCheckBox>(header()).front());
    settle();
    EXPECT_EQ(note("100,000 of"), "100,000 of 100,000 files chosen");
    EXPECT_EQ(row(3).selectionState(), NSControlStateValue::on);

    // One file leaves the full choice, 100,000 - 1 = 99,999, and the box over all turns to mixed.
    click(row(3));
    settle();
    EXPECT_EQ(note("99,999 of"), "99,999 of 100,000 files chosen");
    EXPECT_EQ(header().selectionState(), NSControlStateValue::mixed);
}

TEST_F(TablePage, ARowsMoreButtonOffersWhatToDoWithItsFile) {
    // Read before the menu opens, to compare with the note after Delete.
    const std::string name = cellText(2, RVOTableColumnTag::name);
    // The pointer is put over the row before its button is looked up.
    hover(row(2));
    const auto more = findNamed(row(2), "More actions");
    ASSERT_TRUE(more);
    click(*more);
    ASSERT_TRUE(popUp());
    EXPECT_TRUE(row(2).focusHighlighted());
    click(*findNamed(popUp()->frameView(), "Delete"));
    EXPECT_FALSE(popUp());
    EXPECT_EQ(note("Delete"), "Delete: " + name);
}

TEST_F(TablePage, AReaderFindsEachFileAsCellsOfTheTableUnderTheirHeaders) {
    // A reader finds a cell's header through the table that holds it, for the rows in sight and the rest alike.
    for (const int index : {1, 99999}) {
        const auto cell = heardCell("Quarantine", index, 1);
        ASSERT_TRUE(cell) << index;
        EXPECT_EQ(cell->parentName, "Quarantine");
        EXPECT_EQ(cell->cell, (HeardElement::Cell{.row = index, .column = 1, .headers = {"File"}}));
        EXPECT_THAT(cell->name, testing::HasSubstr("-"));
    }
    // Compared for row 1 alone, since cellText() reads from a row's view.
    EXPECT_EQ(heardCell("Quarantine", 1, 1)->name, cellText(1, RVOTableColumnTag::name));
    EXPECT_EQ(heardCell("Quarantine", 1, 2)->name, cellText(1, RVOTableColumnTag::location));

    // The keyboard is on a row as a whole, and the reader is told of its first cell, from where it reads across.
    window().makeFirstResponder(table_->tableView().get());
    press(NSEvent::Key::downArrow);
    const auto focus = heardFocus();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->parentName, "Quarantine");
    EXPECT_EQ(focus->name, "Select item");
    ASSERT_TRUE(focus->cell);
    // Row 1 is the second file, and column 0 is the cell with the box, before the file's name in
    // column 1.
    EXPECT_EQ(std::pair(focus->cell->row, focus->cell->column), std::pair(1, 0));
}

} // namespace
} // namespace orvane::gallery
