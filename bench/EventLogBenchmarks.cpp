// The event log of 50,000 events: opening it, here and in a Qt tree view on the same model, and filtering it by a
// word, here and in a bare loop over the same texts.

#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "Orvane/features/eventlog/EventLogViewModel.h"
#include "Orvane/foundation/labels/Highlights.h"
#include "bench/Benchmark.h"
#include "examples/gallery/samples/host/SampleEventStore.h"
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"
#include "host/Halvex/utilities/Dates.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSWindow.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTreeView>

namespace orvane::bench {
namespace {

using gallery::SampleEventProvider;
using gallery::SampleEventStore;

constexpr int windowWidth = 1000, windowHeight = 720, eventCount = 50000, fontSize = 13;
/// Found in few events, so that most are searched all through.
constexpr const char* searchedWord = "keydnap";

const std::vector<Ref<SampleEventProvider>>& sampleEvents() {
    static const auto store = make<SampleEventStore>(Reporting(), eventCount);
    return store->events();
}

class OurLog final {
public:
    OurLog() {
        model_ = make<EventLogViewModel>(SampleEventStore::topItems(sampleEvents()));
        outline_->setup(model_, model_, EventLogViewHeights::category,
                        make<ORVMultiColumnTableRowViewHeader>(Reporting(), EventLogGenericRowView::columnDescriptors(),
                                                               8, ORVMultiColumnTableRowView::defaultInsets()));
        window_->setContentView(outline_);
        window_->makeKeyAndOrderFront();
    }

private:
    Ref<EventLogViewModel> model_;
    Ref<ORVOutlineView> outline_ = make<ORVOutlineView>(false);
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
};

/// The same top rows and details, with a date row 48 high and the rest 40.
class LogModel final : public QAbstractItemModel {
public:
    explicit LogModel(std::vector<Ref<EventsTopItem>> items) : items_(std::move(items)) {}

    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        if (!parent.isValid())
            return createIndex(row, column, quintptr(0));
        return createIndex(row, column, quintptr(parent.row() + 1));
    }
    QModelIndex parent(const QModelIndex& child) const override {
        const auto top = child.internalId();
        return top == 0 ? QModelIndex() : createIndex(static_cast<int>(top - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent) const override {
        if (!parent.isValid())
            return static_cast<int>(items_.size());
        if (parent.internalId() != 0)
            return 0;
        const auto* event = eventAt(parent.row());
        return event ? static_cast<int>(event->details().size()) : 0;
    }
    int columnCount(const QModelIndex&) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        const bool isDetail = index.internalId() != 0;
        const int top = isDetail ? static_cast<int>(index.internalId() - 1) : index.row();
        const auto* event = eventAt(top);
        if (role == Qt::SizeHintRole)
            return QSize(-1, event || isDetail ? 40 : 48);
        if (role != Qt::DisplayRole)
            return {};
        if (!event)
            return index.column() == 0 ? QString::fromStdString(dateFormatters::string(
                                             std::get<EventsTopItem::Header>(items_[top]->value()).date,
                                             NSDateFormatter::Style::short_, NSDateFormatter::Style::none, true))
                                       : QString();
        if (isDetail)
            return index.column() == 0 ? QString::fromStdString(detailText(*event->details()[index.row()])) : QString();
        switch (index.column()) {
        case 0: return QString::fromStdString(withoutHighlightTags(event->description()));
        case 1: return QString::fromStdString(event->category().text);
        default:
            return QString::fromStdString(dateFormatters::string(event->timestamp(), NSDateFormatter::Style::none,
                                                                 NSDateFormatter::Style::short_, false));
        }
    }

private:
    const EventLogItemProtocol* eventAt(int row) const {
        const auto* provider = dynamic_cast<const SampleEventProvider*>(items_[row]->model());
        return provider ? provider->event().get() : nullptr;
    }
    static std::string detailText(const SearchableTableItem& detail) {
        if (const auto* text = dynamic_cast<const EventLogTextDetailItem*>(&detail))
            return text->title() + " " + text->text();
        if (const auto* path = dynamic_cast<const EventLogPathDetailItem*>(&detail))
            return path->title() + " " + path->path().value_or("");
        return {};
    }

    std::vector<Ref<EventsTopItem>> items_;
};

class QtLog final {
public:
    QtLog() : model_(SampleEventStore::topItems(sampleEvents())) {
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(fontSize);
        view_.setFont(font);
        view_.setUniformRowHeights(false);
        view_.setRootIsDecorated(false);
        view_.setModel(&model_);
        view_.header()->setSectionResizeMode(0, QHeaderView::Stretch);
        view_.header()->resizeSection(1, 170);
        view_.header()->resizeSection(2, 60);
        view_.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_.resize(windowWidth, windowHeight);
        view_.show();
    }

private:
    LogModel model_;
    QTreeView view_;
};

/// From nothing to the first rows on show, then closed again.
template <class Log>
Contender opening(std::string name) {
    return {std::move(name), [] {
                std::optional<Log> log;
                const double seconds = secondsTaken([&] {
                    log.emplace();
                    finishPainting();
                });
                log.reset();
                finishPainting();
                return seconds;
            }};
}

/// What an event is searched by, in the order in which its search asks: category, description as it reads, then
/// the texts of each detail, to any depth.
void appendTexts(const SearchableTableItem& item, std::vector<std::string>& texts) {
    if (const auto* event = dynamic_cast<const EventLogItemProtocol*>(&item)) {
        texts.push_back(event->category().text);
        texts.push_back(withoutHighlightTags(event->description()));
        for (const auto& detail : event->details())
            appendTexts(*detail, texts);
    } else if (const auto* text = dynamic_cast<const EventLogTextDetailItem*>(&item)) {
        texts.insert(texts.end(), {text->title(), text->text()});
    } else if (const auto* path = dynamic_cast<const EventLogPathDetailItem*>(&item)) {
        texts.push_back(path->title());
        if (path->path())
            texts.push_back(*path->path());
    } else if (const auto* columns = dynamic_cast<const EventLogTwoColumnsDetailItem*>(&item)) {
        for (const auto& side : {columns->left(), columns->right()}) {
            if (side)
                appendTexts(*side, texts);
        }
    } else if (const auto* severity = dynamic_cast<const gallery::SampleSeverityDetail*>(&item)) {
        texts.push_back(severity->title);
    } else if (const auto* note = dynamic_cast<const gallery::SampleNoteDetail*>(&item)) {
        texts.push_back(note->text);
    }
}

const Registration open("log-open", [] {
    sampleEvents();
    return Comparison{opening<OurLog>("Orvane"), opening<QtLog>("QTreeView"), 9};
});

const Registration search("log-search", [] {
    auto texts = std::make_shared<std::vector<std::vector<std::string>>>();
    for (const auto& provider : sampleEvents())
        appendTexts(*provider->event(), texts->emplace_back());
    const Contender ours{"Orvane", [] {
                             std::size_t found = 0;
                             const double seconds = secondsTaken(
                                 [&] { found = SampleEventStore::topItems(sampleEvents(), searchedWord).size(); });
                             if (found == 0)
                                 fatalError("Nothing was found");
                             return seconds;
                         }};
    const Contender loop{"bare loop", [texts] {
                             std::vector<std::size_t> found;
                             const double seconds = secondsTaken([&] {
                                 for (std::size_t event = 0; event < texts->size(); ++event) {
                                     if (std::ranges::any_of((*texts)[event], [](const std::string& text) {
                                             return localizedStandardContains(text, searchedWord);
                                         }))
                                         found.push_back(event);
                                 }
                             });
                             if (found.empty())
                                 fatalError("Nothing was found");
                             return seconds;
                         }};
    return Comparison{ours, loop, 9};
});

} // namespace
} // namespace orvane::bench
