// The event log of 50,000 events, here, in a Qt tree view on the same model and in a GTK list view over a tree of
// the same rows: opening and closing it, scrolling it, typing a search into it and opening an event's details. And
// filtering it by a word, here and in a bare loop over the same texts.

#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/features/eventlog/EventLogGenericRowView.h"
#include "Orvane/features/eventlog/EventLogViewModel.h"
#include "Orvane/foundation/labels/Highlights.h"
#include "UIToolKit/Views.h"
#include "bench/Benchmark.h"
#include "bench/RemotePeer.h"
#include "examples/gallery/samples/host/SampleEventStore.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/eventlog/EventLogPathDetailItem.h"
#include "host/Halvex/eventlog/EventLogTextDetailItem.h"
#include "host/Halvex/eventlog/EventLogTwoColumnsDetailItem.h"
#include "host/Halvex/utilities/Dates.h"
#include "platform/core/text/Strings.h"
#include "platform/views/NSWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <unistd.h>

#include <fstream>

namespace orvane::bench {
namespace {

using gallery::SampleEventProvider;
using gallery::SampleEventStore;

// Both sides get the same window size, so each lays out and paints the same area. The font size is
// set on the Qt side here, for its tree and its line edit.
constexpr int windowWidth = 1000, windowHeight = 720, eventCount = 50000, fontSize = 13;
/// Found in few events, so that most are searched all through.
constexpr const char* searchedWord = "keydnap";

// The store is made on the first call and kept until the program ends, so both logs, the bare loop
// and the file for the GTK peer read the same events. A benchmark that times the making of a log
// calls this first, to keep the making of the events out of its seconds.
const std::vector<Ref<SampleEventProvider>>& sampleEvents() {
    static const auto store = make<SampleEventStore>(Reporting(), eventCount);
    return store->events();
}

/// What an event is searched by, in the order in which its search asks: category, description as it reads, then
/// the texts of each detail, to any depth.
void appendTexts(const SearchableTableItem& item, std::vector<std::string>& texts) {
    // Each kind of item is told apart by a cast, and a kind not named here adds nothing. An event
    // whose one detail has two columns, a path on the left and nothing on the right, gives four
    // texts: category, description, the path's title and the path.
    if (const auto* event = dynamic_cast<const EventLogItemProtocol*>(&item)) {
        texts.push_back(event->category().text);
        texts.push_back(withoutHighlightTags(event->description()));
        for (const auto& detail : event->details())
            appendTexts(*detail, texts);
    } else if (const auto* text = dynamic_cast<const EventLogTextDetailItem*>(&item)) {
        texts.insert(texts.end(), {text->title(), text->text()});
    } else if (const auto* path = dynamic_cast<const EventLogPathDetailItem*>(&item)) {
        texts.push_back(path->title());
        // The path is optional; without one, the title alone is searched.
        if (path->path())
            texts.push_back(*path->path());
    } else if (const auto* columns = dynamic_cast<const EventLogTwoColumnsDetailItem*>(&item)) {
        // Either side may be null. A side is an item of its own, so it goes through the same casts
        // and may hold further columns.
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

/// The events among the top rows.
double eventsAmong(const std::vector<Ref<EventsTopItem>>& items) {
    // A date row has no model, which is what tells it from an event; so the count is of events,
    // not of rows.
    return static_cast<double>(
        std::ranges::count_if(items, [](const Ref<EventsTopItem>& item) { return item->model() != nullptr; }));
}

/// The log as the product shows it; with a search, a field over it whose every change searches again, as the gallery's
/// page does without its pause for a burst of keys.
class OurLog final {
public:
    // The search field is a member either way, because show() reads its text; without a search it
    // stays empty and out of the window.
    explicit OurLog(bool searches = false) {
        outline_->setHeader(make<ORVMultiColumnTableRowViewHeader>(
            Reporting(), EventLogGenericRowView::columnDescriptors(), 8, ORVMultiColumnTableRowView::defaultInsets()));
        // The rows are set before the window comes to the front, so the first painting already has
        // them.
        show();
        if (searches) {
            const auto content = views::make();
            addAutolayoutSubviews(*content, {search_, outline_});
            // The field gets no height here. The outline takes what is left between the field's
            // bottom edge and the content's, so it is a little shorter than in the log without a
            // search.
            NSLayoutConstraint::activate({
                search_->topAnchor() == content->topAnchor(),
                search_->leadingAnchor() == content->leadingAnchor(),
                search_->trailingAnchor() == content->trailingAnchor(),
                outline_->topAnchor() == search_->bottomAnchor(),
                outline_->leadingAnchor() == content->leadingAnchor(),
                outline_->trailingAnchor() == content->trailingAnchor(),
                outline_->bottomAnchor() == content->bottomAnchor(),
            });
            // The closure holds this object's address, so a log must stay where it was made. The
            // benchmarks keep it in an optional or behind a shared pointer and never move it.
            search_->textField().onChange = [this] { show(); };
            window_->setContentView(content);
        } else {
            window_->setContentView(outline_);
        }
        window_->makeKeyAndOrderFront();
        // type() sends its keys to the window, not to the field, so the field has to be first
        // responder by then.
        if (searches)
            window_->makeFirstResponder(&search_->textField());
    }

    // A key goes down and up through the window, which passes it to the first responder. It needs
    // a log made with a search.
    void type(const std::string& key) {
        for (const auto type : {NSEvent::Type::keyDown, NSEvent::Type::keyUp})
            window_->sendEvent({.type = type, .key = NSEvent::Key::character, .characters = key});
    }
    // Shows the full log by its own call, so that clearing does not depend on whether setting the
    // value from code reports a change.
    void clearSearch() {
        search_->textField().setStringValue("");
        show();
    }
    double shownEvents() const { return eventsAmong(model_->events()); }

    /// Returns whether there was further to go.
    bool scroll(CGFloat step) {
        // The position is read before and after the step. From 100, a step of 40 that ends at 140
        // returns true; once the view cannot go further the position stays and the result is
        // false. QtLog has the same pair of scroll methods, since one template drives both.
        const auto& clip = *outline_->scrollView().contentView();
        const CGFloat top = clip.bounds().minY();
        outline_->scrollView().contentView()->scrollTo({0, top + step});
        return clip.bounds().minY() > top;
    }
    void scrollToTop() { outline_->scrollView().contentView()->scrollTo({0, 0}); }

    /// The first event with details.
    Ref<EventLogItemProtocol> eventWithDetails() const {
        // A date row has a null model, and casting null gives null, so it is passed over like an
        // event without details.
        for (const auto& item : model_->events()) {
            const auto* provider = dynamic_cast<const gallery::SampleEventProvider*>(item->model());
            if (provider && !provider->event()->details().empty())
                return provider->event();
        }
        // No value is returned after this, so fail must not come back.
        fail("No event has details");
    }

    /// Where the view stands, and how high all its rows are.
    Outcome outcome() const {
        // QtLog reports the same two numbers in the same order; a change to one needs the same
        // change to the other.
        const auto& clip = *outline_->scrollView().contentView();
        return {{clip.bounds().minY(), outline_->scrollView().documentView()->frame().height()}, {}};
    }
    double rowsShown() const { return outline_->outlineView()->numberOfRows(); }
    // Read for the comparison with a peer in another program, which must have opened a window of
    // the same size.
    std::vector<double> windowSize() const { return {window_->frame().width(), window_->frame().height()}; }

private:
    /// As the gallery's event log does, a search that lengthens the last one narrows its results.
    void show() {
        // Each call makes a new view model from the field's present text and hands it to the
        // outline again. After "k", the search for "ke" can start from what "k" found, which
        // narrowing_ carries from call to call.
        model_ =
            make<EventLogViewModel>(SampleEventStore::topItems(sampleEvents(), search_->stringValue(), &narrowing_));
        outline_->setup(model_, model_, EventLogViewHeights::category, nullptr);
    }

    // The members are ready before the constructor's body calls show(), which uses the first four.
    // They are let go in reverse: the window first, then the views, then the model.
    NarrowingSearch narrowing_;
    Ref<EventLogViewModel> model_;
    Ref<BRXNamedTextField> search_ = make<BRXNamedTextField>();
    Ref<ORVOutlineView> outline_ = make<ORVOutlineView>(false);
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
};

/// The same top rows and details, with a date row 48 high and the rest 40.
class LogModel final : public QAbstractItemModel {
public:
    // A top row's number is its place in this list, which does not change while the model lives.
    // The ids of the detail rows and the lists in SearchModel rely on that.
    explicit LogModel(std::vector<Ref<EventsTopItem>> items) : items_(std::move(items)) {}

    // An index carries its place in the tree in its id: 0 for a top row, otherwise the parent's
    // row plus one. The third detail of top row 7 has row 2 and id 8. Without the added one, the
    // details of row 0 would look like top rows.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        if (!parent.isValid())
            return createIndex(row, column, quintptr(0));
        return createIndex(row, column, quintptr(parent.row() + 1));
    }
    // Undoes the id: 8 gives top row 7. The column is 0 because in Qt's models children hang from
    // the first column.
    QModelIndex parent(const QModelIndex& child) const override {
        const auto top = child.internalId();
        return top == 0 ? QModelIndex() : createIndex(static_cast<int>(top - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent) const override {
        if (!parent.isValid())
            return static_cast<int>(items_.size());
        // The tree is two levels deep: a detail has no rows under it, even where the item itself
        // holds others, as one with two columns does.
        if (parent.internalId() != 0)
            return 0;
        const auto* event = eventAt(parent.row());
        return event ? static_cast<int>(event->details().size()) : 0;
    }
    // The same for each level, though date rows and details put text in the first column alone.
    int columnCount(const QModelIndex&) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        // For a detail, top is the row of the event it belongs to, taken from the id; for a top
        // row it is the row itself. So event is null for a date row and nothing else.
        const bool isDetail = index.internalId() != 0;
        const int top = isDetail ? static_cast<int>(index.internalId() - 1) : index.row();
        const auto* event = eventAt(top);
        // The height alone is stated; a width of -1 means none. A date row is the one case with
        // neither an event nor a detail, and gets 48.
        if (role == Qt::SizeHintRole)
            return QSize(-1, event || isDetail ? 40 : 48);
        // An empty value leaves font, colours and alignment to the view's defaults.
        if (role != Qt::DisplayRole)
            return {};
        // A top row without an event has to hold a Header, since std::get throws for another
        // alternative.
        if (!event)
            return index.column() == 0 ? QString::fromStdString(dateFormatters::string(
                                             std::get<EventsTopItem::Header>(items_[top]->value()).date,
                                             NSDateFormatter::Style::short_, NSDateFormatter::Style::none, true))
                                       : QString();
        if (isDetail)
            return index.column() == 0 ? QString::fromStdString(detailText(*event->details()[index.row()])) : QString();
        // An event shows a time without a date, as its day stands in the date row above it.
        switch (index.column()) {
        case 0: return QString::fromStdString(withoutHighlightTags(event->description()));
        case 1: return QString::fromStdString(event->category().text);
        default:
            return QString::fromStdString(dateFormatters::string(event->timestamp(), NSDateFormatter::Style::none,
                                                                 NSDateFormatter::Style::short_, false));
        }
    }

    // Returns null for a date row. The pointer is borrowed from the provider that items_ holds, so
    // it must not outlive the model.
    const EventLogItemProtocol* eventAt(int row) const {
        const auto* provider = dynamic_cast<const SampleEventProvider*>(items_[row]->model());
        return provider ? provider->event().get() : nullptr;
    }
    // Knows two kinds of detail, and another kind becomes a row with no text. A path detail
    // without a path shows its title and a space.
    static std::string detailText(const SearchableTableItem& detail) {
        if (const auto* text = dynamic_cast<const EventLogTextDetailItem*>(&detail))
            return text->title() + " " + text->text();
        if (const auto* path = dynamic_cast<const EventLogPathDetailItem*>(&detail))
            return path->title() + " " + path->path().value_or("");
        return {};
    }

private:
    std::vector<Ref<EventsTopItem>> items_;
};

/// Keeps the events that hold the search, ignoring case as Qt compares, and the date row of each day with any.
class SearchModel final : public QSortFilterProxyModel {
public:
    // The texts are gathered once, here, so that a search only compares. The source is held by
    // reference and has to outlive this model.
    explicit SearchModel(LogModel& source) : source_(source) {
        setSourceModel(&source);
        for (int row = 0; row < source.rowCount({}); ++row) {
            QStringList texts;
            if (const auto* event = source.eventAt(row)) {
                std::vector<std::string> searched;
                appendTexts(*event, searched);
                for (const auto& text : searched)
                    texts.push_back(QString::fromStdString(text));
            }
            // A date row adds an empty list, so that a place in texts_ is the row number in the
            // source.
            texts_.push_back(std::move(texts));
        }
        // Everything is kept until the first search. This has to be filled before a view asks for
        // rows, because filterAcceptsRow reads it by row number.
        kept_.assign(texts_.size(), true);
    }

    // Goes from the last row to the first, so that a day's events are decided before its date row.
    // For date A, events 1 and 2, date B, event 3, where event 2 alone matches: 3 is dropped, B is
    // dropped, 2 is kept, 1 is dropped and A is kept. The rows left are A and event 2.
    void search(const QString& text) {
        // A date row is kept with its day's events, which come after it.
        for (int row = static_cast<int>(texts_.size()) - 1, anyOfDay = 0; row >= 0; --row) {
            if (source_.eventAt(row)) {
                // An empty search keeps each event without looking at its texts; otherwise the
                // first text that matches ends the look.
                kept_[row] = text.isEmpty() || std::ranges::any_of(texts_[row], [&](const QString& searched) {
                                 return searched.contains(text, Qt::CaseInsensitive);
                             });
                anyOfDay |= kept_[row];
            } else {
                kept_[row] = anyOfDay;
                // Starts the day before afresh; without it, a match would keep the date rows of
                // earlier days too.
                anyOfDay = 0;
            }
        }
        // Makes the proxy ask filterAcceptsRow again and tell the view which rows came and went.
        // Until then the view shows the last result.
        invalidateFilter();
    }

    double shownEvents() const {
        double count = 0;
        // The rows here are the ones left by the filter, so each is mapped to its source row
        // before it is asked whether it is an event.
        for (int row = 0; row < rowCount({}); ++row)
            count += source_.eventAt(mapToSource(index(row, 0)).row()) ? 1 : 0;
        return count;
    }

protected:
    // Under a valid parent, row counts details and not top rows, so kept_ must not be read with
    // it. Details come and go with their event.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override { return parent.isValid() || kept_[row]; }

private:
    LogModel& source_;
    // Both lists run parallel to the source's top rows.
    std::vector<QStringList> texts_;
    std::vector<bool> kept_;
};

/// The log in a tree view; with a search, a line edit over it whose every change filters the rows again.
class QtLog final {
public:
    explicit QtLog(bool searches = false) : model_(SampleEventStore::topItems(sampleEvents())) {
        // Set on the tree and on the line edit separately, as the two have no common parent yet.
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(fontSize);
        view_.setFont(font);
        line_.setFont(font);
        view_.setFrameShape(QFrame::NoFrame);
        // Date rows and event rows differ in height, so the view must ask each row for its own.
        view_.setUniformRowHeights(false);
        view_.setRootIsDecorated(false);
        if (searches) {
            // The proxy sits between model and tree for a log with a search alone; otherwise the
            // tree reads the model itself, with no filter to pay for.
            search_.emplace(model_);
            view_.setModel(&*search_);
            // The closure uses search_, which is declared before line_ and so outlives it; no
            // change can be reported after the filter is gone.
            QObject::connect(&line_, &QLineEdit::textChanged, [this](const QString& text) { search_->search(text); });
        } else {
            view_.setModel(&model_);
        }
        // The header has sections only once the tree has a model, so the columns are sized after
        // setModel.
        view_.header()->setSectionResizeMode(0, QHeaderView::Stretch);
        view_.header()->resizeSection(1, 170);
        view_.header()->resizeSection(2, 60);
        // Makes the scroll bar count pixels, as the other log's position does. Counted in rows, a
        // step of 40 would pass 40 rows, and outcome() could not be compared.
        view_.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        if (searches) {
            window_.emplace();
            // The window owns the layout, and adding the two widgets makes them the window's
            // children, which the destructor has to undo.
            auto* layout = new QVBoxLayout(&*window_);
            layout->setContentsMargins({});
            layout->setSpacing(0);
            layout->addWidget(&line_);
            layout->addWidget(&view_);
            window_->resize(windowWidth, windowHeight);
            window_->show();
            line_.setFocus();
        } else {
            view_.resize(windowWidth, windowHeight);
            view_.show();
        }
    }
    // The window is declared last and so ends first, and a Qt widget deletes its children. Still
    // its children, the tree and the line edit would be deleted there and then ended again as
    // members. Without a search they have no parent to leave.
    ~QtLog() {
        // Both are members, not the window's.
        view_.setParent(nullptr);
        line_.setParent(nullptr);
    }

    void type(const std::string& character) {
        const QString key = QString::fromStdString(character);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Qt's codes for letters are those of the capitals, so "k" is sent with the code of
            // "K", 75, and with "k" as its text. The string must hold at least one character.
            QKeyEvent event(type, key.at(0).toUpper().unicode(), Qt::NoModifier, key);
            // The event is handled before this returns, so the filter has run by the time the key
            // is up again. The event stays on the stack, as sendEvent does not take it over.
            QApplication::sendEvent(&line_, &event);
        }
    }
    // Clearing a line that has text reports a change, which searches for nothing and so brings the
    // rows back.
    void clearSearch() { line_.clear(); }
    // Needs a log made with a search, as there is no filter to ask otherwise.
    double shownEvents() const { return search_->shownEvents(); }

    bool scroll(int step) {
        QScrollBar& bar = *view_.verticalScrollBar();
        const int top = bar.value();
        // The bar holds its value within its range. With a maximum of 1000, a step of 40 from 990
        // ends at 1000 and returns true, and the next returns false.
        bar.setValue(top + step);
        return bar.value() > top;
    }
    void scrollToTop() { view_.verticalScrollBar()->setValue(0); }

    // The index belongs to model_, so it can be given to the tree only in a log without a search,
    // where the tree shows that model itself.
    QModelIndex eventWithDetails() const {
        for (int row = 0; row < model_.rowCount({}); ++row) {
            const auto index = model_.index(row, 0, {});
            if (model_.rowCount(index) > 0)
                return index;
        }
        fail("No event has details");
    }
    void setExpanded(const QModelIndex& index, bool expanded) { view_.setExpanded(index, expanded); }

    Outcome outcome() const {
        const QScrollBar& bar = *view_.verticalScrollBar();
        // The bar's maximum is what does not fit in the viewport, so adding the viewport's height
        // gives the height of the rows. Rows 10,000 high in a viewport of 700 have a maximum of
        // 9,300.
        return {{1.0 * bar.value(), 1.0 * bar.maximum() + view_.viewport()->height()}, {}};
    }
    double rowsShown() const {
        double rows = 0;
        // Steps through the rows as shown, so the details of an open event count and those of a
        // closed one do not. It touches each row, so the benchmarks call it outside the timed
        // parts.
        for (QModelIndex index = view_.model()->index(0, 0); index.isValid(); index = view_.indexBelow(index))
            ++rows;
        return rows;
    }

    /// Each top row and its details, a line each, for a peer in another program.
    void write(std::ostream& out) const {
        // The fields are split by tabs: "event" with description, category and time, "date" with
        // the day, and "detail" with its text, after the event it belongs to. The peer reads this
        // form, so a change here needs one there.
        for (int row = 0; row < model_.rowCount({}); ++row) {
            const auto index = model_.index(row, 0, {});
            out << (model_.eventAt(row) ? "event" : "date");
            for (int column = 0; column < (model_.eventAt(row) ? 3 : 1); ++column)
                out << '\t' << model_.index(row, column, {}).data().toString().toStdString();
            out << '\n';
            for (int detail = 0; detail < model_.rowCount(index); ++detail)
                out << "detail\t" << model_.index(detail, 0, index).data().toString().toStdString() << '\n';
        }
    }

private:
    LogModel model_;
    std::optional<SearchModel> search_;
    QLineEdit line_;
    QTreeView view_;
    std::optional<QWidget> window_;
};

/// From nothing to the first rows on show, and closed again. Compares the rows shown, and for a peer in another
/// program the window's size too.
template <class Log>
Contender opening(std::string name, bool sized = false) {
    // Shared by the two closures: the run fills it and the second hands it out, after the log
    // itself is gone.
    auto shown = std::make_shared<Outcome>();
    return {std::move(name),
            [shown, sized] {
                // The optional lets making and ending be timed apart, with the rows counted in
                // between at no cost to either.
                std::optional<Log> log;
                double seconds = secondsTaken([&] {
                    log.emplace();
                    finishPainting();
                });
                *shown = {{log->rowsShown()}, {}};
                // QtLog has no windowSize, so this must not be compiled for it. With sized, the
                // counts are width, height and rows, in that order.
                if constexpr (std::is_same_v<Log, OurLog>) {
                    if (sized)
                        shown->counts.insert(shown->counts.begin(), {log->windowSize()[0], log->windowSize()[1]});
                }
                // The painting after the end is timed too, so work that closing leaves for later
                // is counted.
                return seconds + secondsTaken([&] {
                           log.reset();
                           finishPainting();
                       });
            },
            [shown] { return *shown; }};
}

/// One step further each time, back at the top at the end.
template <class Log>
Contender scrolling(std::string name, int step) {
    // One log serves all runs, and its first painting is done before any of them is timed.
    auto log = std::make_shared<Log>();
    finishPainting();
    return {std::move(name), [log, step] { return timeScrollStep(*log, step); }, [log] { return log->outcome(); }};
}

/// Types the word a key at a time, each time until its result is painted, and then clears the search, untimed.
template <class Log>
Contender typing(std::string name) {
    auto log = std::make_shared<Log>(true);
    auto found = std::make_shared<Outcome>();
    finishPainting();
    return {std::move(name),
            [log, found] {
                // The outcome is the last run's alone, with one count for each key.
                found->counts.clear();
                double seconds = 0;
                // The word is plain ASCII, so one char is one key. Its seven letters give seven
                // searches, from "k" to the whole word.
                for (const char* key = searchedWord; *key; ++key) {
                    seconds += secondsTaken([&] {
                        log->type(std::string(1, *key));
                        finishPainting();
                    });
                    // Counted after each key and outside its timing, so the two logs have to agree
                    // on each step of the word and not just on the last.
                    found->counts.push_back(log->shownEvents());
                }
                // The next run has to start from the full log and an empty field.
                log->clearSearch();
                finishPainting();
                return seconds;
            },
            [found] { return *found; }};
}

/// Opens the first event with details, and closes it again, untimed.
template <class Log>
Contender expanding(std::string name) {
    auto log = std::make_shared<Log>();
    auto shown = std::make_shared<Outcome>();
    finishPainting();
    return {std::move(name),
            [log, shown] {
                // An event for one log and a model index for the other, which is why opening it
                // differs below.
                const auto event = log->eventWithDetails();
                const auto expand = [&](bool expanded) {
                    // Here the open state is the event's own, and the event belongs to the sample
                    // store that the benchmarks share. That is one more reason to close it after
                    // each run.
                    if constexpr (std::is_same_v<Log, OurLog>)
                        event->expanded()->assign(expanded);
                    else
                        log->setExpanded(event, expanded);
                };
                const double seconds = secondsTaken([&] {
                    expand(true);
                    finishPainting();
                });
                *shown = log->outcome();
                // Taken while the event is still open, so the counts are position, height and rows
                // with the details among them.
                shown->counts.push_back(log->rowsShown());
                expand(false);
                finishPainting();
                return seconds;
            },
            [shown] { return *shown; }};
}

/// The log's rows in a file of their own, for as long as the benchmark runs.
std::string writtenLog() {
    // Written on the first call; later calls return the same path.
    static const std::string path = [] {
        std::string name = std::filesystem::temp_directory_path() / "bench-log-XXXXXX";
        // mkstemp puts its own characters in place of the X's, so it needs the string's own
        // buffer, and name then holds the real path. It also creates the file, so the name cannot
        // be one in use.
        const int file = mkstemp(name.data());
        if (file < 0)
            fail("can't write the log for the GTK peer");
        // The file is written through a stream opened by name, so the descriptor is not needed
        // further.
        close(file);
        std::ofstream out(name);
        // A whole Qt log is opened for this and closed at the end of the statement, which gives
        // the peer the texts that the tree shows.
        QtLog().write(out);
        std::atexit([] { std::filesystem::remove(path); });
        return name;
    }();
    return path;
}

const Registration open("log-open", 1.0, [] {
    sampleEvents();
    return Comparison{opening<OurLog>("Orvane"), opening<QtLog>("QTreeView"), 9};
});
const Registration openGtk("log-open-gtk", 1.0, [] {
    sampleEvents();
    // The rows are written as the peer is set up, before a run is timed.
    auto peer = std::make_shared<RemotePeer>(besideThisProgram("bench-gtk-peer"),
                                             std::vector<std::string>{"log-open", writtenLog()});
    return Comparison{opening<OurLog>("Orvane", true), remoteContender("GtkListView", peer), 9};
});
// A step of 40 pixels is the height of one event row in LogModel.
const Registration scrollLine("log-scroll-line", 1.0, [] {
    return Comparison{scrolling<OurLog>("Orvane", 40), scrolling<QtLog>("QTreeView", 40), 101};
});
const Registration type("log-type", 1.0, [] {
    return Comparison{typing<OurLog>("Orvane"), typing<QtLog>("QTreeView"), 9};
});
const Registration expand("log-expand", 1.0, [] {
    return Comparison{expanding<OurLog>("Orvane"), expanding<QtLog>("QTreeView"), 41};
});

const Registration search("log-search", 1.5, [] {
    auto texts = std::make_shared<std::vector<std::vector<std::string>>>();
    // The texts are gathered before the timing, so the loop is timed for comparing alone, while
    // the search is also timed for making its rows.
    for (const auto& provider : sampleEvents())
        appendTexts(*provider->event(), texts->emplace_back());
    // The first is the search's count and the second the loop's; each contender writes its own.
    auto found = std::make_shared<std::pair<double, double>>();
    const Contender ours{"Orvane",
                         [found] {
                             // Declared outside the timed part, so letting the found rows go is
                             // not counted.
                             std::vector<Ref<EventsTopItem>> items;
                             const double seconds = secondsTaken(
                                 [&] { items = SampleEventStore::topItems(sampleEvents(), searchedWord); });
                             found->first = eventsAmong(items);
                             // Two searches that find nothing would agree and show nothing.
                             if (found->first == 0)
                                 fail("Nothing was found");
                             return seconds;
                         },
                         [found] {
                             return Outcome{{found->first}, {}};
                         }};
    const Contender loop{"bare loop",
                         [texts, found] {
                             std::vector<std::size_t> matching;
                             const double seconds = secondsTaken([&] {
                                 for (std::size_t event = 0; event < texts->size(); ++event) {
                                     // An event counts once, at its first text that matches, so
                                     // the total can be compared with the count of events among
                                     // the rows found.
                                     if (std::ranges::any_of((*texts)[event], [](const std::string& text) {
                                             return localizedStandardContains(text, searchedWord);
                                         }))
                                         matching.push_back(event);
                                 }
                             });
                             found->second = static_cast<double>(matching.size());
                             return seconds;
                         },
                         [found] {
                             return Outcome{{found->second}, {}};
                         }};
    return Comparison{ours, loop, 9};
});

} // namespace
} // namespace orvane::bench
