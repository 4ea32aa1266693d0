/*
 * Puts the table and the outline container on screen with one shared data source and checks
 * enabling, scrolling, height, headers and expansion. Names answers for both containers: a flat
 * count of rows for the table, a small tree of nodes for the outline. Both paths end in the same
 * helper, which reuses or makes a NameRow and writes its text. A view around the container records
 * the wheel turns that the container passes on.
 */
#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/controls/table/ORVTableView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Descriptor = RVOTableColumnDescriptor;

std::vector<Descriptor> columns() {
    return {
        Descriptor::weighted(1, "name", false,
                             Descriptor::Header::header("Name", true, Descriptor::Header::ColumnsToMerge::columns(0, 0),
                                                        Descriptor::Header::Leading{}, false))};
}

class NameRow final : public ORVMultiColumnTableRowView {
public:
    // The identifier must match the one that rowView asks for, or no row would ever be found for
    // reuse.
    NameRow() : ORVMultiColumnTableRowView(columns(), 0, {}) { setIdentifier("name"); }

protected:
    // Gives each cell its label as it is created. The rowView helper relies on this, as labelView
    // ends the process when a cell has no label.
    void didCreate(RVOColumnView& cell) override {
        cell.setupAsLabel({BRXBrandFont::body2, BRXThemeColorBase::background});
    }
};

struct Node final : Object {
    explicit Node(std::string name, std::vector<Ref<Node>> children = {})
        : name(std::move(name)), children(std::move(children)) {}
    std::string name;
    std::vector<Ref<Node>> children;
};

// Serves as data source and delegate of both containers, so that one object can be passed for both
// arguments of setup.
class Names final : public Object,
                    public NSTableViewDataSource,
                    public NSTableViewDelegate,
                    public NSOutlineViewDataSource,
                    public NSOutlineViewDelegate {
public:
    int numberOfRows(NSTableView&) override { return count; }
    Ref<NSView> viewForRow(NSTableView& table, int row) override { return rowView(table, std::to_string(row)); }

    int numberOfChildren(NSOutlineView&, const Ref<Object>& item) override {
        return static_cast<int>(node(item).children.size());
    }
    Ref<Object> child(NSOutlineView&, int index, const Ref<Object>& item) override {
        return node(item).children.at(index);
    }
    bool isItemExpandable(NSOutlineView&, const Ref<Object>& item) override { return !node(item).children.empty(); }
    Ref<NSView> viewForItem(NSOutlineView& outline, const Ref<Object>& item) override {
        return rowView(outline, node(item).name);
    }

    // At 40 points a row, 1000 rows are 40000 points tall, far more than the 200 points shown.
    // Tests that need a short table lower this before setup.
    int count = 1000;
    // The root itself is not shown. Closed, the outline has the rows a and b; with a open it has
    // a, a1 and b.
    Ref<Node> root = make<Node>("", std::vector{make<Node>("a", std::vector{make<Node>("a1")}), make<Node>("b")});

private:
    static Ref<NSView> rowView(NSTableView& table, const std::string& text) {
        auto row = table.makeView("name").as<NameRow>();
        if (!row)
            row = make<NameRow>();
        // Written for reused and new rows alike, since a reused row still carries its former text.
        row->columnViews()[0]->labelView()->setStringValue(text);
        return row;
    }
    // A null item stands for the invisible root, whose children are the top level rows.
    Node& node(const Ref<Object>& item) const { return item ? *item.as<Node>() : *root; }
};

/// Hears the wheel turns that reach the views around a container.
class WheelCatcher final : public NSView {
public:
    // Returning true ends the turn here, so it goes no further up the views.
    bool scrollWheel(const NSEvent& event) override {
        heard.push_back(event.scrollingDeltaY);
        return true;
    }
    std::vector<CGFloat> heard;
};

class Containers : public HostTest {
protected:
    Ref<Names> names = make<Names>();
    Ref<WheelCatcher> around = make<WheelCatcher>();

    template <class Container>
    void showIn(const Ref<Container>& container, CGFloat height = 200) {
        embedView(*around, container);
        addSizeConstraints(*around, 300, height);
        place(around, {300, 600});
    }
    Ref<ORVMultiColumnTableRowViewHeader> header() {
        return make<ORVMultiColumnTableRowViewHeader>(reporting(), columns(), 0, NSEdgeInsets{});
    }
};

TEST_F(Containers, ATableEnablesItsRowsInSightAndItsHeaderTogether) {
    const auto table = make<ORVTableView>(false);
    const auto head = header();
    table->setup(names, names, 40, head);
    showIn(table);
    EXPECT_EQ(&table->headerViewMultiColumn(), head.get());
    EXPECT_EQ(head->frame().height(), 40);

    table->enable(false);
    EXPECT_FALSE(head->isEnabled());
    EXPECT_FALSE(dynamic_cast<NameRow&>(*table->tableView()->viewAtRow(0)).isEnabled());
    // Switched back by hand, so that a repeated enable(false) would show if it touched the header
    // again.
    head->setEnabled(true);
    table->enable(false);
    EXPECT_TRUE(head->isEnabled()); // Nothing changed, so nothing was done.

    // A disabled table hands vertical turns on and drops sideways ones.
    scroll(*table->tableView(), 80);
    EXPECT_EQ(table->scrollView()->contentView()->bounds().minY(), 0);
    EXPECT_EQ(around->heard.size(), 1u);
    table->enable(true);
    scroll(*table->tableView(), 80);
    EXPECT_EQ(table->scrollView()->contentView()->bounds().minY(), 80);

    // The last index lies beyond the 1000 rows and must do no harm. Row 2 spans 80 to 120, so it
    // is still in sight after the scroll by 80, and disabling single rows leaves the table itself
    // enabled.
    table->enable({1, 2, 5000}, false);
    EXPECT_TRUE(table->tableView()->isEnabled());
    EXPECT_FALSE(dynamic_cast<NameRow&>(*table->tableView()->viewAtRow(2)).isEnabled());
    table->reloadData(IndexSet{});
    table->scrollToBottom();
    settle();
    const auto& view = *table->tableView();
    EXPECT_TRUE(view.visibleRect().contains(view.rectOfRow(999)));
}

TEST_F(Containers, ATableThatDoesNotScrollIsAsTallAsItsRows) {
    names->count = 3;
    const auto table = make<ORVTableView>(false);
    table->setup(names, names, 40, nullptr);
    table->setScrollable(false);
    const auto holder = views::make();
    embedView(*holder, table);
    // The holder gets a width but no height, so the table's own height decides.
    addSizeConstraints(*holder, 300, std::nullopt);
    place(holder);
    EXPECT_EQ(table->frame().height(), 120);

    table->setHeader(header());
    settle();
    EXPECT_EQ(table->frame().height(), 160);
    // A null header in setup keeps the one already there, which takes the new row height as well:
    // 3 * 30 + 30 = 120. Only setHeader(nullptr) removes it, leaving 90.
    table->setup(names, names, 30, nullptr);
    settle();
    EXPECT_EQ(table->frame().height(), 120);
    table->setHeader(nullptr);
    settle();
    EXPECT_EQ(table->frame().height(), 90);
    // Enabling must not bring back the scrolling that setScrollable(false) turned off.
    table->enable(true);
    EXPECT_TRUE(table->scrollView()->disableScrolling());
}

TEST_F(Containers, AnOutlineGivesEveryRowTheFullWidthAndOpensOnlyWhenAsked) {
    const auto outline = make<ORVOutlineView>(false);
    outline->setup(names, names, 40, header());
    showIn(outline);
    const auto first = names->root->children[0];
    outline->setExpanded(true, first);
    // Opening an open item again, or one the outline does not know, changes nothing: the count
    // below stays at three.
    outline->setExpanded(true, first);
    outline->setExpanded(true, make<Node>("unknown"));
    settle();
    const auto view = outline->outlineView();
    ASSERT_EQ(view->numberOfRows(), 3);
    // Row 1 is the nested a1, yet it starts at x = 0 and spans the full width, so there is no
    // indentation and no room for a disclosure button.
    EXPECT_EQ(placeIn(*view->viewAtRow(1), *view), (CGRect{0, 40, view->bounds().width(), 40}));
    EXPECT_EQ(view->frameOfCell(1), view->frameOfCell(0).offsetBy(0, 40));
    EXPECT_TRUE(view->frameOfOutlineCell(0).isEmpty());

    outline->enable(false);
    // Unlike the table, the outline leaves its header enabled when it is disabled. Its items can
    // still be closed from code, as the next step shows.
    EXPECT_TRUE(outline->headerViewMultiColumn().isEnabled());
    EXPECT_FALSE(dynamic_cast<NameRow&>(*view->viewAtRow(1)).isEnabled());
    outline->setExpanded(false, first);
    settle();
    EXPECT_EQ(view->numberOfRows(), 2);
    outline->setHeader(nullptr);
    EXPECT_FALSE(outline->headerView());
}

} // namespace
} // namespace orvane
