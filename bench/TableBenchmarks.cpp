// A table of multi-column rows, four texts to a row, here, in a Qt table view and in a GTK column view.

#include "Orvane/controls/table/ORVMultiColumnTableRowView.h"
#include "Orvane/controls/table/ORVTableView.h"
#include "bench/Benchmark.h"
#include "bench/RemotePeer.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <malloc.h>

namespace orvane::bench {
namespace {

constexpr int windowWidth = 1100, windowHeight = 720, rowHeight = 40, fontSize = 13, fixedWidth = 160;
constexpr int manyRows = 100000;
/// One notch of a mouse wheel.
constexpr int lineStep = 40;

// Row 2, column 1 reads "Downloads 15". The column must be 0 to 3, as it indexes the words
// directly. Both OurTable and QtTable take their texts from here, so they lay out the same
// strings.
std::string textOf(int row, int column) {
    static const char* const words[] = {"Invoice", "Downloads", "Quarantined", "Yesterday"};
    return std::string(words[column]) + " " + std::to_string(row * 7 + column);
}

// One descriptor for each text of a row. TextRow::show() fills the columns by position, so their
// number must stay at least that of its loop.
std::vector<RVOTableColumnDescriptor> columns() {
    return {RVOTableColumnDescriptor::weighted(3, "name", false, std::nullopt),
            RVOTableColumnDescriptor::weighted(2, "location", false, std::nullopt),
            RVOTableColumnDescriptor::fixed(fixedWidth, "size", false, std::nullopt),
            RVOTableColumnDescriptor::fixed(fixedWidth, "time", false, std::nullopt)};
}

class TextRow final : public ORVMultiColumnTableRowView {
public:
    // The identifier has to match the one that viewForRow() asks for, or no row would be found for
    // reuse and each would be built anew.
    TextRow() : ORVMultiColumnTableRowView(columns(), 8, defaultInsets()) { setIdentifier("row"); }

    // Sets all four texts each time, since a reused row still carries those of the row it showed
    // before.
    void show(int row) {
        for (int column = 0; column < 4; ++column)
            columnViews()[column]->labelView()->setStringValue(textOf(row, column));
    }

protected:
    void didCreate(RVOColumnView& cell) override {
        cell.setupAsLabel({BRXBrandFont::body2, BRXThemeColorBase::background});
    }
};

class OurTable final : public Object, public NSTableViewDataSource, public NSTableViewDelegate {
public:
    // The table object serves as the table's data source and its delegate, so it must stay alive
    // as long as the view asks for rows.
    explicit OurTable(int rowCount) : rowCount_(rowCount) {
        table_->setup(this, this, rowHeight, nullptr);
        window_->setContentView(table_);
        window_->makeKeyAndOrderFront();
    }

    int numberOfRows(NSTableView&) override { return rowCount_; }
    Ref<NSView> viewForRow(NSTableView& tableView, int row) override {
        // Scrolling recycles rows that have gone out of sight. Null means that none is free yet,
        // and only then is a new one made.
        auto view = tableView.makeView("row").as<TextRow>();
        if (!view)
            view = make<TextRow>();
        view->show(row);
        return view;
    }

    /// By a page when there is no step. Returns whether there was further to go.
    bool scroll(std::optional<int> step = std::nullopt) {
        const auto& clip = *table_->scrollView()->contentView();
        // Kept as a number because clip refers to the live view, whose bounds will have moved by
        // the comparison below. A page from 1440 in a view 720 high aims at 2160. At the end the
        // position no longer grows, and the result is false.
        const CGFloat top = clip.bounds().minY();
        table_->scrollView()->contentView()->scrollTo({0, top + step.value_or(clip.bounds().height())});
        return clip.bounds().minY() > top;
    }
    void scrollToTop() { table_->scrollView()->contentView()->scrollTo({0, 0}); }

    /// Where the view stands, how high all the rows are, and the rows in sight.
    Outcome outcome() const {
        const auto& clip = *table_->scrollView()->contentView();
        const NSView* document = table_->scrollView()->documentView();
        const auto& tableView = table_->tableView();
        // The end is one past the last row in sight, which holding() relies on when it multiplies
        // it by the row height.
        const auto rows = tableView->rowsIn(clip.bounds());
        return {{clip.bounds().minY(), document->frame().height(), 1.0 * rows.first, 1.0 * rows.end}, {}};
    }
    /// The window's size, where the view stands and how high all the rows are.
    Outcome geometry() const {
        // Picks by index, so a change in the order of outcome()'s counts must be followed here.
        // The rows in sight are left out.
        const auto counts = outcome().counts;
        return {{window_->frame().width(), window_->frame().height(), counts[0], counts[1]}, {}};
    }

private:
    int rowCount_;
    Ref<ORVTableView> table_ = make<ORVTableView>(false);
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
};

class TextModel final : public QAbstractTableModel {
public:
    explicit TextModel(int rowCount) : rowCount_(rowCount) {}
    // Only the invisible root has rows; a cell as parent has none, which keeps the model a flat
    // table.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rowCount_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QString::fromStdString(textOf(index.row(), index.column()));
    }

private:
    int rowCount_;
};

class QtTable {
public:
    explicit QtTable(int rowCount) : model_(rowCount) {
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(fontSize);
        view_.setFont(font);
        view_.setFrameShape(QFrame::NoFrame);
        // The model comes before the column settings below, because the header has no sections to
        // set until a model gives it columns.
        view_.setModel(&model_);
        view_.verticalHeader()->hide();
        view_.horizontalHeader()->hide();
        // Fixed sections of one size spare Qt from measuring rows, and give the same height as the
        // rows of OurTable.
        view_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view_.verticalHeader()->setDefaultSectionSize(rowHeight);
        // Makes the scroll bar count pixels. Counting by item, a step of 40 would mean 40 rows,
        // and the positions could not be compared with OurTable's.
        view_.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        for (const int column : {0, 1})
            view_.horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
        for (const int column : {2, 3})
            view_.setColumnWidth(column, fixedWidth);
        view_.resize(windowWidth, windowHeight);
        view_.show();
    }

    bool scroll(std::optional<int> step = std::nullopt) {
        QScrollBar& bar = *view_.verticalScrollBar();
        const int top = bar.value();
        // The bar holds the value within its range, so at the bottom it stays where it was and the
        // function returns false.
        bar.setValue(top + step.value_or(bar.pageStep()));
        return bar.value() > top;
    }
    void scrollToTop() { view_.verticalScrollBar()->setValue(0); }

    Outcome outcome() const {
        const QScrollBar& bar = *view_.verticalScrollBar();
        const int height = view_.viewport()->height();
        // The same four counts as OurTable::outcome(). A bar's maximum is the whole height less
        // one viewport, so the viewport is added back: 100,000 rows of 40 give 4,000,000. At the
        // top of a viewport 720 high, rowAt(719) is row 17, and adding one makes the end 18.
        return {{1.0 * bar.value(), 1.0 * bar.maximum() + height, 1.0 * view_.rowAt(0), view_.rowAt(height - 1) + 1.0},
                {}};
    }

private:
    // Before the view, which is destroyed first and so never outlives its model.
    TextModel model_;
    QTableView view_;
};

/// One step further each time, back at the top at the end.
template <class Table>
Contender scrolling(
    std::string name, Table table, std::optional<int> step,
    std::type_identity_t<std::function<Outcome(const Table&)>> outcome = [](const Table& table) {
        // Table is a pointer type, Ref or shared_ptr, so one template serves both sides. The
        // type_identity_t keeps this parameter out of deduction, which lets a plain lambda be
        // passed.
        return table->outcome();
    }) {
    // The table was built by the caller, so its first painting is finished here and not in the
    // first timed step.
    finishPainting();
    return {std::move(name), [table, step] { return timeScrollStep(*table, step); },
            [table, outcome] { return outcome(table); }};
}

/// From nothing to the first rows on show.
Contender opening(std::string name, int rowCount) {
    // Shared by the two functions below: the timing one writes it, and the other reads it after
    // the table is gone.
    auto shown = std::make_shared<Outcome>();
    return {std::move(name),
            [rowCount, shown] {
                // Empty at first, so that the table is made within the timed part yet outlives it,
                // to be looked at and destroyed untimed.
                std::optional<Ref<OurTable>> table;
                const double seconds = secondsTaken([&] {
                    table = make<OurTable>(rowCount);
                    finishPainting();
                });
                // The same rows are in sight, however many there are.
                *shown = (*table)->outcome();
                // Drops the height of all the rows, 4,000,000 against 4,000, which differs by
                // design. The position and the rows in sight remain.
                shown->counts.erase(shown->counts.begin() + 1);
                // Taken down and settled outside the timing, so no leftover work runs into the
                // next repeat.
                table.reset();
                finishPainting();
                return seconds;
            },
            [shown] { return *shown; }};
}

std::size_t heapInUse() {
    // Bytes handed out and not yet freed, so memory that the allocator merely keeps for later is
    // not counted.
    return mallinfo2().uordblks;
}

/// What the heap holds with the table open, once every row has come into sight.
Contender holding(std::string name, int rowCount) {
    auto reached = std::make_shared<Outcome>();
    return {std::move(name),
            [rowCount, reached] {
                // The baseline for the difference below, so it has to be read before the table
                // exists.
                const std::size_t before = heapInUse();
                auto table = make<OurTable>(rowCount);
                finishPainting();
                // Pages down until scroll() reports no movement, handling events after each page
                // so that the rows come up as they would in use. With 1,000 rows in a view 720
                // high that is 55 moves: the 39,280 left below the first page, divided by 720 and
                // rounded up.
                while (table->scroll())
                    NSApplication::shared().processEvents();
                finishPainting();
                // Read while the table is still open, and before outcome() allocates anything of
                // its own.
                const std::size_t held = heapInUse() - before;
                // Both reached their last row, whose end is the height of the whole.
                const auto counts = table->outcome().counts;
                *reached = {{counts[3] * rowHeight == counts[1] ? 1.0 : 0.0}, {}};
                // Released before the next repeat takes its baseline, which would otherwise
                // include this table.
                table = nullptr;
                finishPainting();
                return static_cast<double>(held);
            },
            [reached] { return *reached; }};
}

// With 100,000 rows there is ample room to scroll: 41 pages of 720 cover 29,520 of 4,000,000.
const Registration scrollPage("table-scroll-page", 1.0, [] {
    return Comparison{scrolling("Orvane", make<OurTable>(manyRows), std::nullopt),
                      scrolling("QTableView", std::make_shared<QtTable>(manyRows), std::nullopt), 41};
});
const Registration scrollLine("table-scroll-line", 1.0, [] {
    return Comparison{scrolling("Orvane", make<OurTable>(manyRows), lineStep),
                      scrolling("QTableView", std::make_shared<QtTable>(manyRows), lineStep), 101};
});
const Registration scrollLineGtk("table-scroll-line-gtk", 1.0, [] {
    // The peer's answer must list its counts in the order of geometry(): width, height, position
    // and full height.
    auto peer = std::make_shared<RemotePeer>(besideThisProgram("bench-gtk-peer"),
                                             std::vector<std::string>{"table-scroll-line"});
    // GTK's list may stand a pixel short of where it was sent.
    return Comparison{.ours = scrolling("Orvane", make<OurTable>(manyRows), lineStep,
                                        [](const Ref<OurTable>& table) { return table->geometry(); }),
                      .peer = remoteContender("GtkColumnView", peer),
                      .repeats = 101,
                      .countTolerance = 1};
});
// Both sides are OurTable here, so this shows what a thousand times the rows adds to opening it.
const Registration open("table-open", 2.0, [] {
    return Comparison{opening("100,000 rows", manyRows), opening("100 rows", 100)};
});
// Again OurTable against itself, measured in bytes instead of seconds: the rows differ a
// hundredfold, and both sides scroll through all of theirs.
const Registration memory("table-memory", 1.5, [] {
    return Comparison{holding("100,000 rows", manyRows), holding("1,000 rows", 1000), 3, Comparison::Measure::bytes};
});

} // namespace
} // namespace orvane::bench
