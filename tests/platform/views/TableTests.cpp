/*
 * Checks that tables and outlines stay correct and cheap with very many rows, by showing them in a
 * small scroll view, driving them with scrolling, keys and clicks, and reading back rows, frames
 * and focus. The models play data source and delegate at once, and several count what they are
 * asked for, so a test can tell how much work a view did as well as what it shows. The fixture's
 * rows() reads the names that accessibility gives. The last test covers the line breaking of a
 * flow layout on its own.
 */
#include "platform/views/collections/NSCollectionView.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/tables/NSOutlineView.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/FocusMarks.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Key = NSEvent::Key;
using testing::ElementsAre;

// The identifier is what cellFor() asks the table for; without it a cell that scrolled away
// couldn't be found again. The count of reuses shows that one did come back.
class Cell final : public NSTextField {
public:
    Cell() {
        setEditable(false);
        setIdentifier("cell");
    }
    void prepareForReuse() override { ++reuses; }

    int reuses = 0;
};

// Asks the table for a spare cell and makes one only when there is none, so madeCount is the
// number of cells made, not of rows shown. The text is set either way, since a reused cell still
// has that of its former row.
Ref<NSView> cellFor(NSTableView& table, std::string text, int& madeCount) {
    auto cell = table.makeView("cell").as<Cell>();
    if (!cell) {
        cell = make<Cell>();
        ++madeCount;
    }
    cell->setStringValue(std::move(text));
    return cell;
}

class Numbers final : public Object, public NSTableViewDataSource, public NSTableViewDelegate {
public:
    int numberOfRows(NSTableView&) override { return count; }
    // With no heights the answer is nullopt, which leaves the row at the table's own row height.
    // Otherwise each row asked about needs an entry: at() throws past the end.
    std::optional<CGFloat> heightOfRow(NSTableView&, int row) override {
        return heights.empty() ? std::nullopt : std::optional(heights.at(row));
    }
    Ref<NSView> viewForRow(NSTableView& table, int row) override {
        // Catches a table that still asks for rows of a model that has since shrunk.
        EXPECT_LT(row, count);
        return cellFor(table, prefix + std::to_string(row), madeCount);
    }

    int count = 100000, madeCount = 0;
    std::string prefix;
    std::vector<CGFloat> heights;
};

/// A row that takes the focus itself, as a row of buttons does.
class FocusableRow final : public NSView {
public:
    using NSView::NSView;
    bool acceptsFirstResponder() const override { return true; }
};

class FocusableRows final : public Object, public NSTableViewDataSource, public NSTableViewDelegate {
public:
    int numberOfRows(NSTableView&) override { return 1000; }
    Ref<NSView> viewForRow(NSTableView&, int) override { return make<FocusableRow>(); }
};

/// A heading that takes no focus over rows that do, as a day over its events.
class HeadedRows final : public Object, public NSTableViewDataSource, public NSTableViewDelegate {
public:
    int numberOfRows(NSTableView&) override { return count; }
    Ref<NSView> viewForRow(NSTableView&, int row) override {
        return row == 0 ? make<NSView>() : Ref<NSView>(make<FocusableRow>());
    }

    int count = 50;
};

struct Folder final : Object {
    explicit Folder(std::string name, std::vector<Ref<Folder>> children = {})
        : name(std::move(name)), children(std::move(children)) {}

    std::string name;
    std::vector<Ref<Folder>> children;
    int timesOpened = 0;
    bool opensItself = false;
    std::optional<CGFloat> height;
};

class Tree final : public Object, public NSOutlineViewDataSource, public NSOutlineViewDelegate {
public:
    // Counts each question about an item's children, so zero proves that the outline left it
    // unopened.
    int numberOfChildren(NSOutlineView&, const Ref<Object>& item) override {
        ++folder(item).timesOpened;
        return static_cast<int>(folder(item).children.size());
    }
    Ref<Object> child(NSOutlineView&, int index, const Ref<Object>& item) override {
        return folder(item).children.at(index);
    }
    bool isItemExpandable(NSOutlineView&, const Ref<Object>& item) override { return !folder(item).children.empty(); }
    Ref<NSView> viewForItem(NSOutlineView& outline, const Ref<Object>& item) override {
        // Calls back into the outline while it is still asking for this view, so its rows change
        // during the question.
        if (folder(item).opensItself)
            outline.expandItem(item);
        return cellFor(outline, folder(item).name, madeCount);
    }
    std::optional<CGFloat> heightOfRowByItem(NSOutlineView&, const Ref<Object>& item) override {
        ++heightQueries;
        return folder(item).height;
    }

    // A null item stands for the invisible root, whose children are the top rows.
    Folder& folder(const Ref<Object>& item) const { return item ? *item.as<Folder>() : *root; }

    // Declared from the leaves up, because members are initialised in this order and the later
    // ones hold the earlier: b has c, a has b and d, root has a and e.
    Ref<Folder> b = make<Folder>("b", std::vector{make<Folder>("c")});
    Ref<Folder> a = make<Folder>("a", std::vector{b, make<Folder>("d")});
    Ref<Folder> root = make<Folder>("", std::vector{a, make<Folder>("e")});
    int madeCount = 0, heightQueries = 0;
};

class Table : public UITest {
protected:
    // An outline takes its source and delegate in one call, a plain table in two. Rows of 20 in a
    // view 100 high put five in sight, which many expectations count on.
    template <class View, class Source>
    Ref<View> showList(const Ref<Source>& source) {
        auto list = make<View>();
        if constexpr (std::is_same_v<View, NSOutlineView>) {
            list->setDataSource(source, source);
        } else {
            list->setDataSource(source);
            list->setDelegate(source);
        }
        list->setRowHeight(20);
        scrollView->setDocumentView(list);
        show(scrollView, {200, 100});
        return list;
    }

    /// What a screen reader finds.
    std::string rows() {
        settle();
        std::string names;
        for (const auto& row : NSAccessibilityUnignoredChildren(scrollView->documentView()->accessibilityChildren()))
            names += (names.empty() ? "" : " ") + row->accessibilityName();
        return names;
    }

    Ref<NSScrollView> scrollView = make<NSScrollView>();
};

TEST_F(Table, MakesViewsOnlyForTheRowsInSightAndReusesThem) {
    const auto numbers = make<Numbers>();
    const auto table = showList<NSTableView>(numbers);
    EXPECT_EQ(table->frame().size, (CGSize{200, 2000000}));
    EXPECT_EQ(rows(), "0 1 2 3 4");

    // 20 steps of 105 points come to 2100, the top of row 105. A stop on the way may cut a row at
    // both ends: from 105 to 205 the rows 5 to 10 are in sight, six in all, hence six cells made.
    for (int page = 0; page < 20; ++page)
        scroll(*scrollView, 105);
    EXPECT_EQ(rows(), "105 106 107 108 109");
    EXPECT_EQ(numbers->madeCount, 6);
    EXPECT_EQ(table->viewAtRow(0), nullptr);
    EXPECT_GT(dynamic_cast<Cell&>(*table->viewAtRow(105)).reuses, 0);
    EXPECT_EQ(placeIn(*table->viewAtRow(106), *scrollView), (CGRect{0, 20, 200, 20}));

    numbers->prefix = "#";
    // Only 107 is in sight; -1 is no row and 3 is far above, and both must be passed over. The new
    // prefix appears on row 107 alone, so its neighbours weren't asked for again.
    table->reloadData({-1, 3, 107});
    EXPECT_EQ(rows(), "105 106 #107 108 109");
}

TEST_F(Table, RowsTakeTheirOwnHeightsAndAModelMayShrinkOrGo) {
    auto numbers = make<Numbers>();
    numbers->count = 5;
    // Rows start at 0, 10, 80, 110 and 150, so row 2 is cut off by the view's height of 100 and
    // row 3 is out of sight.
    numbers->heights = {10, 70, 30, 40, 50};
    const auto table = showList<NSTableView>(numbers);
    EXPECT_EQ(rows(), "0 1 2");
    EXPECT_EQ(table->rectOfRow(2), (CGRect{0, 80, 200, 30}));

    // The model shrinks without a word to the table, which is then told to scroll to a row that no
    // longer exists. Neither that nor the new row height may make it ask for a view past the
    // model's end.
    numbers->count = 1;
    numbers->heights = {10};
    table->scrollRowToVisible(4);
    table->setRowHeight(25);
    settle();
    table->reloadData();
    EXPECT_EQ(rows(), "0");

    // Drops the test's own reference; the empty list expected below means that the table doesn't
    // keep its source alive.
    numbers = nullptr;
    table->reloadData();
    EXPECT_EQ(rows(), "");
}

TEST_F(Table, ReachesTheLastRowOfMoreRowsThanTwiceTheCountCanHold) {
    // (1 << 30) + 7 is 1073741831, and twice that is 2147483662, past the largest int of
    // 2147483647. The second count is that largest int itself, where even adding one overflows.
    for (const auto& [count, height] : {std::pair((1 << 30) + 7, 20.0), {2147483647, 50.0}}) {
        SCOPED_TRACE(count);
        const auto numbers = make<Numbers>();
        numbers->count = count;
        const auto table = showList<NSTableView>(numbers);
        table->setRowHeight(height);
        EXPECT_THAT(rows(), testing::StartsWith("0 "));
        table->scrollRowToVisible(count - 1);
        EXPECT_THAT(rows(), testing::EndsWith(" " + std::to_string(count - 1)));
        ASSERT_NE(table->viewAtRow(count - 1), nullptr);
        // Scrolled to from above, the last row has its bottom on the view's: 100 - 20 = 80 in the
        // first case and 100 - 50 = 50 in the second.
        EXPECT_EQ(placeIn(*table->viewAtRow(count - 1), *scrollView), (CGRect{0, 100 - height, 200, height}));
        table->scrollRowToVisible(count / 2);
        EXPECT_THAT(rows(), testing::StartsWith(std::to_string(count / 2)));
    }
}

/// A flipped document whose height its constraints give it, as the kit's scroll views have.
class Column final : public NSView {
public:
    bool isFlipped() const override { return true; }
};

TEST_F(Table, ATableOfAnyHeightReachesItsLastRowInADocumentThatConstraintsSize) {
    // Past 1e8 points a height is more than the layout's constants may hold.
    for (const auto& [count, height] : {std::pair(2600000, 40.0), {100000000, 24.0}, {2147483647, 50.0}}) {
        SCOPED_TRACE(count);
        const auto numbers = make<Numbers>();
        numbers->count = count;
        auto table = make<NSTableView>();
        table->setDataSource(numbers);
        table->setDelegate(numbers);
        table->setRowHeight(height);
        const auto column = make<Column>();
        column->setTranslatesAutoresizingMaskIntoConstraints(false);
        scrollView = make<NSScrollView>();
        scrollView->setDocumentView(column);
        column->addSubview(table);
        NSClipView& clip = *scrollView->contentView();
        // No constraint names a height: the table's bottom sets the column's, so the scroll view
        // reaches only as far as the table says it is long.
        NSLayoutConstraint::activate({
            column->topAnchor() == clip.topAnchor(),
            column->leadingAnchor() == clip.leadingAnchor(),
            column->trailingAnchor() == clip.trailingAnchor(),
            table->bottomAnchor() == column->bottomAnchor(),
        });
        show(scrollView, {200, 100});
        // Hides the fixture's rows(), which reads the scroll view's document; here that is the
        // column, and the table lies inside it.
        const auto rows = [&] {
            settle();
            std::string names;
            for (const auto& row : NSAccessibilityUnignoredChildren(table->accessibilityChildren()))
                names += (names.empty() ? "" : " ") + row->accessibilityName();
            return names;
        };
        EXPECT_THAT(rows(), testing::StartsWith("0 "));

        table->scrollRowToVisible(count - 1);
        EXPECT_THAT(rows(), testing::EndsWith(" " + std::to_string(count - 1)));
        ASSERT_NE(table->viewAtRow(count - 1), nullptr);
        EXPECT_EQ(placeIn(*table->viewAtRow(count - 1), *scrollView), (CGRect{0, 100 - height, 200, height}));

        // The keys reach every row, each in sight.
        window().makeFirstResponder(table.get());
        // Each key goes on from the row before, so the order matters: Home to 0, End to count - 1,
        // and Up from there to count - 2.
        for (const auto& [key, row] : {std::pair(Key::home, 0), {Key::end, count - 1}, {Key::upArrow, count - 2}}) {
            press(key);
            EXPECT_EQ(table->selectedRow(), row);
            ASSERT_NE(table->viewAtRow(row), nullptr);
            EXPECT_TRUE(scrollView->bounds().contains(placeIn(*table->viewAtRow(row), *scrollView))) << row;
        }
        table->scrollRowToVisible(count / 2);
        EXPECT_THAT(rows(), testing::HasSubstr(std::to_string(count / 2)));

        // Scrolled by hand, it shows rows that follow each other, and a click chooses the row under it.
        scroll(*scrollView, -300);
        const auto range = table->rowsIn(table->visibleRect());
        ASSERT_LT(range.first, range.end);
        for (int row = range.first; row < range.end; ++row) {
            ASSERT_NE(table->viewAtRow(row), nullptr) << row;
            if (row > range.first) {
                // Compared exactly, so neither a gap nor an overlap between neighbours passes.
                EXPECT_EQ(placeIn(*table->viewAtRow(row), *scrollView).minY(),
                          placeIn(*table->viewAtRow(row - 1), *scrollView).maxY());
            }
        }
        click(*table->viewAtRow(range.first + 1));
        EXPECT_EQ(table->selectedRow(), range.first + 1);
        closeWindow();
    }
}

TEST_F(Table, KeysMoveThroughTheRowsAndKeepThemInSight) {
    const auto numbers = make<Numbers>();
    const auto table = showList<NSTableView>(numbers);
    press(Key::tab);
    // Each key starts from the row that the last one reached. Five rows are in sight and a page
    // moves by one less: 1 + 4 = 5 going down and 99999 - 4 = 99995 going up.
    for (const auto& [key, row] : {std::pair(Key::upArrow, 0),
                                   {Key::downArrow, 1},
                                   {Key::pageDown, 5},
                                   {Key::end, 99999},
                                   {Key::pageUp, 99995},
                                   {Key::home, 0}}) {
        press(key);
        EXPECT_EQ(table->selectedRow(), row);
        EXPECT_TRUE(table->visibleRect().contains(table->rectOfRow(row)));
    }
    // With no row chosen, either arrow lands on the first row in sight rather than passing it.
    for (const Key arrow : {Key::downArrow, Key::upArrow}) {
        // Home has left the table at its top, so the first row in sight is row 0.
        table->selectRow(std::nullopt);
        press(arrow);
        EXPECT_EQ(table->selectedRow(), 0);
    }
}

TEST_F(Table, TabStopsAtOneRowAndTheArrowsGoToTheOthers) {
    const auto rows = make<FocusableRows>();
    const auto table = make<NSTableView>();
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->setRowHeight(20);
    scrollView->setDocumentView(table);
    // Y goes up in the container, so the table lies above the other view and comes first for Tab.
    scrollView->setFrame({0, 20, 200, 80});
    const auto after = make<FocusableRow>(CGRect{0, 0, 200, 20});
    const auto container = make<NSView>();
    container->addSubview(scrollView);
    container->addSubview(after);
    show(container, {200, 100});
    const auto focusedRow = [&] { return table->rowForView(*dynamic_cast<NSView*>(window().firstResponder())); };

    press(Key::tab);
    EXPECT_EQ(focusedRow(), 0);
    press(Key::tab);
    EXPECT_TRUE(after->isFirstResponder()) << "Tab leaves the table";
    // Tab goes round from the last view to the table, at the row it left, 0; two arrows then lead
    // to row 2.
    press(Key::tab);
    press(Key::downArrow);
    press(Key::downArrow);
    EXPECT_EQ(focusedRow(), 2);
    press(Key::tab);
    EXPECT_TRUE(after->isFirstResponder());
    press(Key::tab, NSEvent::Modifier::shift);
    EXPECT_EQ(focusedRow(), 2) << "Tab comes back to the row it left";
}

TEST_F(Table, TabLeavesATableToTheNextViewAndShiftTabComesBackWhateverItsRows) {
    for (const int count : {50, 0}) {
        SCOPED_TRACE(count == 0 ? "empty" : "under a heading");
        const auto rows = make<HeadedRows>();
        rows->count = count;
        const auto table = make<NSTableView>();
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->setRowHeight(20);
        const auto scrolling = make<NSScrollView>(CGRect{0, 20, 200, 80});
        scrolling->setDocumentView(table);
        const auto before = make<FocusableRow>(CGRect{0, 100, 200, 20}),
                   after = make<FocusableRow>(CGRect{0, 0, 200, 20});
        const auto container = make<NSView>();
        for (const auto& view : NSViews{before, scrolling, after})
            container->addSubview(view);
        show(container, {200, 120});

        // One walk forwards and back. The heading can't take the focus, so the table itself is
        // expected to. An empty table is no stop, and its steps are skipped, which leaves before,
        // after, before.
        for (const auto& [isBackwards, focused] :
             {std::pair(false, Ref<NSView>(before)), {false, table}, {false, after}, {true, table}, {true, before}}) {
            if (count == 0 && focused == table)
                continue;
            press(Key::tab, isBackwards ? NSEvent::Modifier::shift : NSEvent::ModifierFlags{});
            EXPECT_TRUE(focused->isFirstResponder()) << (isBackwards ? "Shift-Tab" : "Tab") << " goes astray";
        }
        closeWindow();
    }
}

TEST_F(Table, TheRowThatTheKeysReachIsRingedAndOneChosenByThePointerIsNot) {
    const auto numbers = make<Numbers>();
    numbers->count = 5;
    const auto table = showList<NSTableView>(numbers);
    // The ring is looked for in the parent of the view that viewAtRow() returns, not in the cell
    // itself.
    const auto rowView = [&](int row) { return Ref(table->viewAtRow(row)->superview()); };
    const CGImage unfocused = window().snapshot();
    const auto ringAround = [&](int row) { return markedPixels(*rowView(row), unfocused, window().snapshot()); };

    press(Key::tab);
    EXPECT_GE(ringAround(0), visibleRingPixels);
    click(*table->viewAtRow(2));
    EXPECT_EQ(table->selectedRow(), 2);
    EXPECT_LT(ringAround(2), visibleRingPixels / 4) << "the pointer's choice is ringed";
    EXPECT_LT(ringAround(0), visibleRingPixels / 4) << "the ring stays behind";
    press(Key::downArrow);
    EXPECT_GE(ringAround(3), visibleRingPixels);
}

TEST_F(Table, AnOutlineLoadsChildrenLazilyAndRemembersWhatIsExpanded) {
    const auto tree = make<Tree>();
    const auto outline = showList<NSOutlineView>(tree);
    // b is out of sight inside the closed a, so this only notes that b is to be open; a must not
    // be asked for its children yet.
    outline->expandItem(tree->b);
    EXPECT_EQ(rows(), "a e");
    EXPECT_EQ(tree->a->timesOpened, 0);

    // Row 1 is e now, and row 4 once a and b are open. The same view must move there instead of
    // being made again.
    const Ref last = outline->viewAtRow(1);
    // The click opens a, and b opens with it from the earlier call, so the next two calls find
    // both open and must change nothing.
    click(*outline, outline->frameOfOutlineCell(0).center());
    outline->expandItem(tree->a);
    outline->expandItem(tree->b);
    EXPECT_EQ(rows(), "a b c d e");
    EXPECT_EQ(last, outline->viewAtRow(4));
    // c is two levels down: it starts at 60 and has the remaining 200 - 60 = 140 of the width. As
    // row 2 it is at 2 * 20 = 40.
    EXPECT_EQ(placeIn(*outline->viewAtRow(2), *outline), (CGRect{60, 40, 140, 20}));

    press(Key::home);
    // Closing a keeps b marked as open, so the right arrow brings back c too.
    press(Key::leftArrow);
    EXPECT_EQ(rows(), "a e");
    press(Key::rightArrow);
    outline->reloadData();
    EXPECT_EQ(rows(), "a b c d e");
    // Setting the source, even the same one, forgets what was open.
    outline->setDataSource(tree);
    EXPECT_EQ(rows(), "a e");
}

TEST_F(Table, AnOutlinesDelegateMayExpandTheItemItIsAskedAbout) {
    const auto tree = make<Tree>();
    // b gets a row only after a has opened, so the second expansion comes from a row that the
    // first one brought.
    tree->a->opensItself = tree->b->opensItself = true;
    showList<NSOutlineView>(tree);
    EXPECT_EQ(rows(), "a b c d e");
}

TEST_F(Table, AnOutlineMeasuresOnlyTheRowsThatComeOrGo) {
    const auto tree = make<Tree>();
    for (const auto& [folder, height] : {std::pair(tree->a, 30),
                                         {tree->b, 40},
                                         {tree->b->children[0], 50},
                                         {tree->a->children[1], 60},
                                         {tree->root->children[1], 70}}) {
        folder->height = height;
    }
    // These have no height of their own, so they are 20 each. With so many, measuring all of them
    // again would stand out in the count of queries.
    for (int more = 0; more < 10000; ++more)
        tree->root->children.push_back(make<Folder>("f", std::vector<Ref<Folder>>{}));
    const auto outline = showList<NSOutlineView>(tree);
    const auto last = [&] { return outline->rectOfRow(outline->numberOfRows() - 1); };
    EXPECT_EQ(outline->rectOfRow(1), (CGRect{0, 30, 200, 70}));
    EXPECT_EQ(last(), (CGRect{0, 100 + 9999 * 20, 200, 20}));

    const auto expectMeasured = [&](const Ref<Folder>& folder, bool expand, int measured, CGRect rectOfE) {
        // The reload at the end of the previous call asks for heights too, so the count starts
        // over here.
        tree->heightQueries = 0;
        if (expand)
            outline->expandItem(folder);
        else
            outline->collapseItem(folder);
        EXPECT_EQ(tree->heightQueries, measured) << folder->name;
        EXPECT_EQ(outline->rectOfRow(*outline->rowForItem(tree->root->children[1])), rectOfE) << folder->name;
        const CGRect lastRow = last();
        EXPECT_EQ(outline->frame().height(), lastRow.maxY());
        outline->reloadData();
        EXPECT_EQ(last(), lastRow) << "as measured from scratch";
    };
    // Opening a puts in b and d, 40 + 60 = 100, so e goes from 30 to 130; opening b adds c, 50,
    // for 180. Closing measures nothing, since it only takes rows away.
    expectMeasured(tree->a, true, 2, {0, 130, 200, 70});
    expectMeasured(tree->b, true, 1, {0, 180, 200, 70});
    expectMeasured(tree->b, false, 0, {0, 130, 200, 70});
    expectMeasured(tree->a, false, 0, {0, 30, 200, 70});
}

/// Half a million events in days, each day's heading and each event of one kind; an event opens to three details.
class LongLog final : public Object, public NSOutlineViewDataSource, public NSOutlineViewDelegate {
public:
    static constexpr int count = 500000, dayLength = 10;

    int numberOfChildren(NSOutlineView&, const Ref<Object>& item) override { return item ? 3 : count; }
    // Top rows are kept in the map, so the same index gives the same object and the test can
    // compare items by reference. Details are made anew on each question.
    Ref<Object> child(NSOutlineView&, int index, const Ref<Object>& item) override {
        ++childrenAsked;
        if (item)
            return make<Folder>(folder(item).name + "." + std::to_string(index));
        auto& made = events[index];
        if (!made)
            made = make<Folder>((index % dayLength == 0 ? "day " : "event ") + std::to_string(index));
        return made;
    }
    // Days never open, although numberOfChildren() would give them three children like an event.
    bool isItemExpandable(NSOutlineView&, const Ref<Object>& item) override { return !isDay(item); }
    Ref<NSView> viewForItem(NSOutlineView& outline, const Ref<Object>& item) override {
        return cellFor(outline, folder(item).name, madeCount);
    }
    std::optional<CGFloat> heightOfRowByItem(NSOutlineView&, const Ref<Object>& item) override {
        ++heightsAsked;
        return isDay(item) ? 48 : 40;
    }
    std::optional<RowKind> kindOfChild(NSOutlineView&, int index, const Ref<Object>& item) override {
        if (item)
            return std::nullopt;
        return index % dayLength == 0 ? &dayKind : &eventKind;
    }

    static Folder& folder(const Ref<Object>& item) { return *item.as<Folder>(); }
    static bool isDay(const Ref<Object>& item) { return folder(item).name.starts_with("day"); }

    std::unordered_map<int, Ref<Folder>> events;
    int childrenAsked = 0, heightsAsked = 0, madeCount = 0;
    // Both are 0, and only their addresses tell the kinds apart, so they must stay two separate
    // objects.
    const int dayKind = 0, eventKind = 0;
};

TEST_F(Table, AnOutlineAsksOnlyForTheRowsInSightAndMeasuresEachKindOnce) {
    const auto log = make<LongLog>();
    const auto outline = showList<NSOutlineView>(log);
    constexpr int days = LongLog::count / LongLog::dayLength;
    EXPECT_EQ(outline->numberOfRows(), LongLog::count);
    EXPECT_EQ(outline->frame().height(), days * 48 + (LongLog::count - days) * 40);
    // One day and one event stand for all of their kind, and the total comes from these two: 50000
    // * 48 + 450000 * 40 = 20400000.
    EXPECT_EQ(log->heightsAsked, 2);
    EXPECT_LT(log->childrenAsked, 20);
    EXPECT_EQ(rows(), "day 0 event 1 event 2");

    // Wherever it goes, it holds no more than a few hundred.
    std::size_t mostHeld = 0;
    // Steps of 25013 make 20 stops, and the last digit moves on by 3 each time, so both days and
    // events come up. Nothing is open yet, so row and index are the same.
    for (int row = 0; row < LongLog::count; row += 25013) {
        outline->scrollRowToVisible(row);
        settle();
        const auto item = outline->itemAtRow(row);
        ASSERT_EQ(item, log->events[row]) << row;
        mostHeld = std::max(mostHeld, outline->numberOfHeldItems());
    }
    EXPECT_LT(mostHeld, 1000u);
    EXPECT_LT(log->childrenAsked, 1000);

    // An event far down opens in its place, and what follows moves down by its details.
    const int opened = 250001;
    outline->scrollRowToVisible(opened);
    settle();
    // at() throws if the outline hasn't asked for this event, so the scroll to its neighbour has
    // to come first.
    const auto next = log->events.at(opened + 1);
    const CGRect before = outline->rectOfRow(opened + 1);
    outline->expandItem(log->events.at(opened));
    EXPECT_EQ(outline->numberOfRows(), LongLog::count + 3);
    EXPECT_EQ(outline->rowForItem(next), opened + 4);
    EXPECT_EQ(outline->rectOfRow(opened + 4), before.offsetBy(0, 3 * 40));
    // The event's own row is followed by details 0 to 2, so two rows on is detail 1.
    EXPECT_EQ(LongLog::folder(outline->itemAtRow(opened + 2)).name, "event 250001.1");
    EXPECT_EQ(outline->frameOfCell(opened + 2).minX(), 40);
    // An item that it doesn't hold is looked for.
    EXPECT_EQ(outline->rowForItem(log->child(*outline, 10, nullptr)), 10);
    outline->collapseItem(log->events.at(opened));
    EXPECT_EQ(outline->rowForItem(next), opened + 1);
    EXPECT_EQ(outline->frame().height(), days * 48 + (LongLog::count - days) * 40);
}

TEST(FlowLayout, BreaksLinesGreedily) {
    const auto layout = make<NSCollectionViewFlowLayout>();
    layout->minimumLineSpacing = 4;
    // 45 + 10 + 45 fills the 100 exactly, so two fit, and the lower one is centred in the line of
    // 20, at 5. The next line starts at 20 + 4 = 24, with 30 and 40 pushed to its two ends: 100 -
    // 40 = 60. The 150 is wider than a line and gets one to itself at 38. The last starts at 52
    // and ends at 62.
    layout->prepare({{45, 10}, {45, 20}, {30, 10}, {40, 10}, {150, 10}, {5, 10}}, 100);
    std::vector<CGPoint> origins;
    for (const auto& element : layout->layoutAttributesForElements({0, 0, 100, 100}))
        origins.push_back(element.frame.origin);
    EXPECT_THAT(origins, ElementsAre(CGPoint{0, 5}, CGPoint{55, 0}, CGPoint{0, 24}, CGPoint{60, 24}, CGPoint{0, 38},
                                     CGPoint{0, 52}));
    EXPECT_EQ(layout->collectionViewContentSize().height, 62);
}

} // namespace
} // namespace orvane
