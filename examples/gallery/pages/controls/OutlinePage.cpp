/*
 * Registers a page that shows a log of two levels, components and their events, in an outline with
 * a column header. The page is both data source and delegate: the outline asks it for counts, for
 * children and for row views, and each row is filled from its entry and the current expansion
 * state. A click on a component flips that state and then reloads the one row, so that its arrow
 * and background follow. Header and rows must be built from the same columns, spacing and insets
 * to stay aligned.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVOutlineView.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::gallery {
namespace {

using Header = RVOTableColumnDescriptor::Header;

constexpr CGFloat rowHeight = 40;

/// A component of the product with the events that it logged, or one of those events.
struct LogEntry final : Object {
    LogEntry(std::string title, std::string detail, std::string time, std::vector<Ref<LogEntry>> children = {})
        : title(std::move(title)), detail(std::move(detail)), time(std::move(time)), children(std::move(children)) {}

    std::string title, detail, time;
    // Empty for an event. The page tells the two kinds of entry apart by this list alone, so a
    // component without events would be shown as an event: no arrow, no action and the smaller
    // title.
    std::vector<Ref<LogEntry>> children;
};

std::vector<Ref<LogEntry>> sampleLog() {
    // Turns rows of plain text into entries without children, which makes them events.
    const auto events = [](const std::vector<std::tuple<const char*, const char*, const char*>>& rows) {
        std::vector<Ref<LogEntry>> entries;
        entries.reserve(rows.size());
        for (const auto& [title, detail, time] : rows)
            entries.push_back(make<LogEntry>(title, detail, time));
        return entries;
    };
    // The counts in the second text are written by hand, not computed: "3 events" stands above
    // three rows. Adding or removing an event means changing its component's text as well.
    return {
        make<LogEntry>("Real-time protection", "3 events", "",
                       events({{"Threat blocked", "~/Downloads/keygen-2.app was moved to quarantine", "09:41"},
                               {"Scan finished", "12,408 files checked, nothing found", "08:15"},
                               {"Definitions updated", "Version 26.12.29.1", "07:02"}})),
        make<LogEntry>(
            "Web protection", "2 events", "",
            events({{"Page blocked", "phishing.example.net pretended to be a bank", "Yesterday"},
                    {"Certificate warning", "shop.example.org offered an expired certificate", "Yesterday"}})),
        make<LogEntry>(
            "Firewall", "1 event", "",
            events({{"Connection refused", "An unknown program asked to accept connections on port 5900", "Mon"}})),
    };
}

// The arrow and the time have fixed widths, 32 and 88, while title and details share the rest by
// the weights 2 and 3. LogRow finds its cells by these tags, so a tag that it looks up must stay
// in the list. The arrow's column has no header text.
std::vector<RVOTableColumnDescriptor> columns() {
    const auto title = [](std::string name, Header::Alignment alignment = Header::Leading{}) {
        return Header::header(std::move(name), false, Header::ColumnsToMerge::columns(0, 0), alignment, false);
    };
    return {
        RVOTableColumnDescriptor::fixed(32, RVOTableColumnTag::collapse, false, std::nullopt),
        RVOTableColumnDescriptor::weighted(2, RVOTableColumnTag::name, false, title("Event")),
        RVOTableColumnDescriptor::weighted(3, RVOTableColumnTag::description, false, title("Details")),
        RVOTableColumnDescriptor::fixed(88, RVOTableColumnTag::time, false, title("Time", Header::Trailing{})),
    };
}

/// A component's row opens and closes its events, whose rows follow it.
class LogRow final : public ORVMultiColumnTableRowView {
public:
    // The identifier must equal the one that viewForItem passes to makeView. If they differed, no
    // row would be found for reuse and a new one would be made each time.
    LogRow() : ORVMultiColumnTableRowView(columns(), 8, defaultInsets()) { setIdentifier("entry"); }

    // Sets every part on each call, also the empty ones, because the row may have shown another
    // entry before. An event clears the arrow and the help text; otherwise a row reused from a
    // component would keep both.
    void show(const LogEntry& entry, bool isGroup, bool isExpanded) {
        isOpenGroup_ = isGroup && isExpanded;
        const auto arrow = columnView(RVOTableColumnTag::collapse)->imageView();
        arrow->setImage(
            isGroup ? images::vector(isExpanded ? vectorImages::ic_24_expand_less() : vectorImages::ic_24_expand_more())
                    : nullptr);
        // didCreate gives the title the same quiet style as the details, and this replaces it. It
        // has to happen here, since the font depends on the entry and a row can change from
        // component to event.
        const BRXFontSettings titleFont(isGroup ? BRXBrandFont::h6 : BRXBrandFont::body2,
                                        BRXThemeColorBase::background);
        const auto name = columnView(RVOTableColumnTag::name)->labelView();
        name->setStringValue(entry.title);
        apply(*name, titleFont);
        columnView(RVOTableColumnTag::description)->labelView()->setStringValue(entry.detail);
        columnView(RVOTableColumnTag::time)->labelView()->setStringValue(entry.time);
        setAccessibilityLabel(entry.title);
        setAccessibilityHelp(isGroup ? (isExpanded ? AccessibilityTexts::Collapse() : AccessibilityTexts::Expand())
                                     : std::string());
        // Comes after isOpenGroup_ has its new value, because backgroundColor derives its result
        // from that field.
        updateTargetState();
    }

protected:
    std::optional<NSColor> backgroundColor() const override {
        // The open groups stand out a little, as the rows' style asks.
        return isOpenGroup_ ? style().expandedColor() : std::nullopt;
    }

    // Prepares each cell once by its column, before any entry is shown. The time is aligned
    // against the natural direction of the text, which matches its trailing header; details and
    // title get the plain quiet label.
    void didCreate(RVOColumnView& cell) override {
        const BRXFontSettings quiet(BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::natural,
                                    BRXThemeColorOpacity::secondary);
        if (cell.columnTag() == RVOTableColumnTag::collapse)
            cell.setupAsImage(20, 20);
        else if (cell.columnTag() == RVOTableColumnTag::time)
            cell.setupAsLabel(quiet.with({.alignment = textAlignments::invertedNatural()}));
        else
            cell.setupAsLabel(quiet);
    }

private:
    bool isOpenGroup_ = false;
};

class OutlinePage final : public CataloguePage, public NSOutlineViewDataSource, public NSOutlineViewDelegate {
public:
    OutlinePage()
        : CataloguePage("Outline", "A log of events under the components that wrote them. A click on a component "
                                   "shows or hides its events.") {}

    // A null item stands for the root, so the answer is the number of components, here 3. For the
    // "Web protection" entry it is the number of its events, 2.
    int numberOfChildren(NSOutlineView&, const Ref<Object>& ofItem) override {
        return static_cast<int>(ofItem ? ofItem.as<LogEntry>()->children.size() : log_.size());
    }
    // Follows the same rule for null as numberOfChildren. The index has to be below that count, as
    // at() throws for anything else.
    Ref<Object> child(NSOutlineView&, int index, const Ref<Object>& ofItem) override {
        return ofItem ? ofItem.as<LogEntry>()->children.at(index) : log_.at(index);
    }
    bool isItemExpandable(NSOutlineView&, const Ref<Object>& item) override {
        return !item.as<LogEntry>()->children.empty();
    }

    // Takes a row that can be reused, or makes one if there is none, and fills it from the entry.
    // The expansion state is read at this moment only, which is why toggle must reload the row
    // after changing it.
    Ref<NSView> viewForItem(NSOutlineView& outlineView, const Ref<Object>& item) override {
        auto row = outlineView.makeView("entry").as<LogRow>();
        if (!row)
            row = make<LogRow>();
        const auto entry = item.as<LogEntry>();
        const bool isGroup = !entry->children.empty();
        row->show(*entry, isGroup, outlineView.isItemExpanded(item));
        // An event gets an empty action rather than none being set, because a reused row could
        // still carry the action of a component. The block holds its entry weakly; log_ is the
        // owner.
        row->actionBlock = isGroup ? weakly(this,
                                            [this, weakEntry = Weak<LogEntry>(entry)](BRXStatefulView&) {
                                                if (const auto opened = weakEntry.lock())
                                                    toggle(opened);
                                            })
                                   : BRXStatefulView::ActionBlock();
        return row;
    }

private:
    void viewDidLoad() override {
        // Repeats the arguments that LogRow passes to its base class. If one of them changes, the
        // other must follow, or the titles no longer stand above their texts.
        const auto header = make<ORVMultiColumnTableRowViewHeader>(Reporting(), columns(), 8,
                                                                   ORVMultiColumnTableRowView::defaultInsets());
        // Must come before the call to setExpanded below: the outline learns of its entries from
        // the data source that is handed over here.
        outline_->setup(this, this, rowHeight, header);
        outline_->outlineView()->setAccessibilityLabel("Event log");
        // Opens the first component, so the page starts with one open group above two closed ones.
        // front() needs a log that isn't empty.
        outline_->setExpanded(true, log_.front());
        addSizeConstraints(*outline_, std::nullopt, 360);
        addSection("Event log", outline_, Sizing::fullWidth);
    }

    // For a closed component isItemExpanded gives false, so it is opened, and the other way round.
    // The reload follows the change, since viewForItem reads the new state. An entry that has no
    // row at present needs no reload.
    void toggle(const Ref<LogEntry>& entry) {
        const auto outlineView = outline_->outlineView();
        outline_->setExpanded(!outlineView->isItemExpanded(entry), entry);
        if (const auto row = outlineView->rowForItem(entry))
            outline_->reloadData(IndexSet{*row});
    }

    // The outline is given these very objects as its items, and the weak references in the rows'
    // actions depend on them too, so the list is made once and lives as long as the page.
    std::vector<Ref<LogEntry>> log_ = sampleLog();
    Ref<ORVOutlineView> outline_ = make<ORVOutlineView>(false);
};

const PageRegistration<OutlinePage> registration("controls/outline");

} // namespace
} // namespace orvane::gallery
