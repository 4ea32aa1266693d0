// A table of multi-column rows, four texts to a row, here and in a Qt table view.

#include "Orvane/controls/table/ORVMultiColumnTableRowView.h"
#include "Orvane/controls/table/ORVTableView.h"
#include "bench/Benchmark.h"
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

std::string textOf(int row, int column) {
    static const char* const words[] = {"Invoice", "Downloads", "Quarantined", "Yesterday"};
    return std::string(words[column]) + " " + std::to_string(row * 7 + column);
}

std::vector<RVOTableColumnDescriptor> columns() {
    return {RVOTableColumnDescriptor::weighted(3, "name", false, std::nullopt),
            RVOTableColumnDescriptor::weighted(2, "location", false, std::nullopt),
            RVOTableColumnDescriptor::fixed(fixedWidth, "size", false, std::nullopt),
            RVOTableColumnDescriptor::fixed(fixedWidth, "time", false, std::nullopt)};
}

class TextRow final : public ORVMultiColumnTableRowView {
public:
    TextRow() : ORVMultiColumnTableRowView(columns(), 8, defaultInsets()) { setIdentifier("row"); }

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
    explicit OurTable(int rowCount) : rowCount_(rowCount) {
        table_->setup(this, this, rowHeight, nullptr);
        window_->setContentView(table_);
        window_->makeKeyAndOrderFront();
    }

    int numberOfRows(NSTableView&) override { return rowCount_; }
    Ref<NSView> viewForRow(NSTableView& tableView, int row) override {
        auto view = tableView.makeView("row").as<TextRow>();
        if (!view)
            view = make<TextRow>();
        view->show(row);
        return view;
    }

    /// Returns whether there was further to go.
    bool scrollPage() {
        const auto& clip = *table_->scrollView()->contentView();
        const CGFloat top = clip.bounds().minY();
        table_->scrollView()->contentView()->scrollTo({0, top + clip.bounds().height()});
        return clip.bounds().minY() > top;
    }
    void scrollToTop() { table_->scrollView()->contentView()->scrollTo({0, 0}); }

private:
    int rowCount_;
    Ref<ORVTableView> table_ = make<ORVTableView>(false);
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
};

class TextModel final : public QAbstractTableModel {
public:
    explicit TextModel(int rowCount) : rowCount_(rowCount) {}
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
        view_.setModel(&model_);
        view_.verticalHeader()->hide();
        view_.horizontalHeader()->hide();
        view_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view_.verticalHeader()->setDefaultSectionSize(rowHeight);
        view_.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        for (const int column : {0, 1})
            view_.horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
        for (const int column : {2, 3})
            view_.setColumnWidth(column, fixedWidth);
        view_.resize(windowWidth, windowHeight);
        view_.show();
    }

    bool scrollPage() {
        QScrollBar& bar = *view_.verticalScrollBar();
        const int top = bar.value();
        bar.setValue(top + bar.pageStep());
        return bar.value() > top;
    }
    void scrollToTop() { view_.verticalScrollBar()->setValue(0); }

private:
    TextModel model_;
    QTableView view_;
};

/// One page further each time, back at the top at the end.
template <class Table>
Contender scrolling(std::string name, Table table) {
    finishPainting();
    return {std::move(name), [table] {
                return secondsTaken([&] {
                    if (!table->scrollPage())
                        table->scrollToTop();
                    finishPainting();
                });
            }};
}

/// From nothing to the first rows on show.
Contender opening(std::string name, int rowCount) {
    return {std::move(name), [rowCount] {
                std::optional<Ref<OurTable>> table;
                const double seconds = secondsTaken([&] {
                    table = make<OurTable>(rowCount);
                    finishPainting();
                });
                table.reset();
                finishPainting();
                return seconds;
            }};
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

/// What the heap holds with the table open, once every row has come into sight.
Contender holding(std::string name, int rowCount) {
    return {std::move(name), [rowCount] {
                const std::size_t before = heapInUse();
                auto table = make<OurTable>(rowCount);
                finishPainting();
                while (table->scrollPage())
                    NSApplication::shared().processEvents();
                finishPainting();
                const std::size_t held = heapInUse() - before;
                table = nullptr;
                finishPainting();
                return static_cast<double>(held);
            }};
}

const Registration scroll("table-scroll", [] {
    return Comparison{scrolling("Orvane", make<OurTable>(manyRows)),
                      scrolling("QTableView", std::make_shared<QtTable>(manyRows)), 41};
});
const Registration open("table-open", [] {
    return Comparison{opening("100,000 rows", manyRows), opening("100 rows", 100)};
});
const Registration memory("table-memory", [] {
    return Comparison{holding("100,000 rows", manyRows), holding("1,000 rows", 1000), 3, Comparison::Measure::bytes};
});

} // namespace
} // namespace orvane::bench
