/*
 * Shows a sortable table of 100,000 made-up files with a check box in each row and one over them
 * all. Quarantine holds the data: files stay where they are, an order list says which file a row
 * shows, and the choice is kept per file, so sorting disturbs neither. Row views are reused and
 * get a file, a fresh check box item and a menu action whenever the table asks for a row. A change
 * of choice goes from a check box item to Quarantine, which updates the header's box and calls
 * onChange; the page then reloads the table and the summary.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/menus/ORVContextMenu.h"
#include "Orvane/controls/table/ORVMultiColumnTableRowViewHeader.h"
#include "Orvane/controls/table/ORVTableView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/StringFormat.h"

#include <algorithm>
#include <numeric>

namespace orvane::gallery {
namespace {

using Header = RVOTableColumnDescriptor::Header;
using State = HXTableSelectableItemsOverAllSelectionStates;

constexpr int fileCount = 100000;
constexpr CGFloat rowHeight = 40;

/// Quarantined files, made up the same way every time.
struct QuarantinedFile {
    std::string name, folder;
    int kilobytes;
    int minutesAgo;
};

// Derives the fields from the index alone, so a file looks the same on each run. The product is
// unsigned and wraps by rule, where a signed one would overflow. Different shifts keep the fields
// from moving in step. Index 1 gives 2654435761: remainder 1 of 10 picks "setup", the shifted
// values pick .txt and ~/Desktop, and the file is setup-2.txt with 152247 KB, found 478758 minutes
// ago.
QuarantinedFile sampleFile(int index) {
    static const char* const stems[] = {"invoice", "setup", "holiday-photos", "report",    "driver",
                                        "keygen",  "notes", "backup",         "statement", "player"};
    static const char* const extensions[] = {".pdf", ".dmg", ".zip", ".docx", ".pkg", ".app", ".txt"};
    static const char* const folders[] = {"~/Downloads",   "~/Desktop",        "~/Documents/Work",
                                          "/Applications", "~/Library/Caches", "/Volumes/Backup"};
    const unsigned mixed = static_cast<unsigned>(index) * 2654435761u;
    return {std::string(stems[mixed % 10]) + "-" + std::to_string(index + 1) + extensions[(mixed >> 8) % 7],
            folders[(mixed >> 12) % 6], static_cast<int>(12 + (mixed >> 4) % 250000),
            static_cast<int>((mixed >> 6) % 525600)};
}

std::string sizeText(int kilobytes) {
    if (kilobytes < 1024)
        return std::to_string(kilobytes) + " KB";
    // Works in whole tenths and cuts off the rest: 1536 KB gives 15360 / 1024 = 15 and so "1.5
    // MB", and 2047 KB gives 19 and "1.9 MB". The largest possible sample, 250011 KB, times ten
    // stays well within a 32-bit int.
    const int tenths = kilobytes * 10 / 1024;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

// Integer division rounds down, so 119 minutes reads "1 h ago". The limits are checked from the
// smallest up, which lets a test assume that the ones before it failed; 1440 is the number of
// minutes in a day.
std::string ageText(int minutes) {
    if (minutes < 1)
        return "Just now";
    if (minutes < 60)
        return std::to_string(minutes) + " min ago";
    if (minutes < 1440)
        return std::to_string(minutes / 60) + " h ago";
    return std::to_string(minutes / 1440) + " days ago";
}

// The header and the rows are built from this one list, so a column added here appears in both;
// FileRow::didCreate gives a tag it has no case for a quiet label. The icon column has no title of
// its own, and File passes (1, 0) for the columns to merge where the other titles pass (0, 0).
std::vector<RVOTableColumnDescriptor> columns() {
    const auto title = [](std::string name, bool sortable, Header::Alignment alignment = Header::Leading{}) {
        return Header::header(std::move(name), sortable, Header::ColumnsToMerge::columns(0, 0), alignment, false);
    };
    return {
        RVOTableColumnDescriptor::fixed(32, RVOTableColumnTag::select, false, title("", false)),
        RVOTableColumnDescriptor::fixed(24, RVOTableColumnTag::icon, false, std::nullopt),
        RVOTableColumnDescriptor::weighted(
            3, RVOTableColumnTag::name, false,
            Header::header("File", true, Header::ColumnsToMerge::columns(1, 0), Header::Leading{}, false)),
        RVOTableColumnDescriptor::weighted(2, RVOTableColumnTag::location, false, title("Location", true)),
        RVOTableColumnDescriptor::fixed(96, RVOTableColumnTag::size, false, title("Size", true)),
        RVOTableColumnDescriptor::fixed(112, RVOTableColumnTag::time, false, title("Found", true)),
        RVOTableColumnDescriptor::fixed(32, RVOTableColumnTag::more, true, std::nullopt),
    };
}

class Quarantine;

/// One file's check box, for as long as a row shows it.
class FileItem final : public Object, public HXTableSelectableItemProtocol {
public:
    FileItem(Quarantine& quarantine, int file);
    Ref<RxObservable<State>> selectionState() const override { return state_; }
    bool isSelected() const override;
    void setSelected(bool isSelected) override;

private:
    Weak<Quarantine> quarantine_;
    int file_;
    // A copy of the choice taken when the item is made. chooseAll doesn't reach it; the reload
    // that follows gives the visible rows new items instead.
    Ref<Observable<State>> state_;
};

/// The check box over all files.
class AllFilesItem final : public Object, public HXTableSelectableItemProtocol {
public:
    explicit AllFilesItem(Quarantine& quarantine) : quarantine_(&quarantine) {}
    Ref<RxObservable<State>> selectionState() const override { return state; }
    bool isSelected() const override { return state->value() == State::on; }
    void setSelected(bool isSelected) override;

    Ref<Observable<State>> state = make<Observable<State>>(State::off);

private:
    Weak<Quarantine> quarantine_;
};

/// The files, the order in which they show, and which of them are chosen.
class Quarantine final : public Object {
public:
    Quarantine() : order(fileCount), chosen(fileCount, false) {
        files.reserve(fileCount);
        for (int index = 0; index < fileCount; ++index)
            files.push_back(sampleFile(index));
        std::iota(order.begin(), order.end(), 0);
    }

    // Reorders the row list alone. Equal folders, sizes or ages fall through to the name, and so
    // does a sort by name itself. Names differ by their number, so no ties are left and the result
    // doesn't depend on the earlier order. They compare as text: with the same stem, number 10
    // comes before number 2.
    void sort(const RVOTableColumnTag& tag, ORVListOrder listOrder) {
        const auto before = [&](int first, int second) {
            const QuarantinedFile &a = files[first], &b = files[second];
            if (tag == RVOTableColumnTag::location && a.folder != b.folder)
                return a.folder < b.folder;
            if (tag == RVOTableColumnTag::size && a.kilobytes != b.kilobytes)
                return a.kilobytes < b.kilobytes;
            // The most recent comes first in the descending order.
            if (tag == RVOTableColumnTag::time && a.minutesAgo != b.minutesAgo)
                return a.minutesAgo > b.minutesAgo;
            return a.name < b.name;
        };
        // Swapping the arguments keeps the comparison strict: a file compared with itself gives
        // false either way round. Negating the result would give true there, which the sort
        // doesn't allow.
        std::ranges::stable_sort(order, [&](int first, int second) {
            // NOLINTNEXTLINE(readability-suspicious-call-argument): turned round for the descending order
            return listOrder == ORVListOrder::ascending ? before(first, second) : before(second, first);
        });
    }

    // Does nothing if the file is already in that state, which keeps chosenCount equal to the
    // number of true entries and saves a reload. The header's state follows from the count: 0 is
    // off, 100000 is on and 1 to 99999 is mixed. It is assigned straight to the state and not
    // through AllFilesItem::setSelected, which would choose or clear the whole list.
    void choose(int file, bool isChosen) {
        if (chosen[file] == isChosen)
            return;
        chosen[file] = isChosen;
        chosenCount += isChosen ? 1 : -1;
        all->state->assign(chosenCount == 0 ? State::off : chosenCount == fileCount ? State::on : State::mixed);
        if (onChange)
            onChange();
    }

    void chooseAll(bool isChosen) {
        chosen.assign(chosen.size(), isChosen);
        chosenCount = isChosen ? fileCount : 0;
        all->state->assign(isChosen ? State::on : State::off);
        if (onChange)
            onChange();
    }

    std::vector<QuarantinedFile> files;
    // order[row] is an index into files. chosen uses that same file index, not the row.
    std::vector<int> order;
    std::vector<bool> chosen;
    int chosenCount = 0;
    Ref<AllFilesItem> all = make<AllFilesItem>(*this);
    std::function<void()> onChange;
};

FileItem::FileItem(Quarantine& quarantine, int file)
    : quarantine_(&quarantine), file_(file),
      state_(make<Observable<State>>(quarantine.chosen[file] ? State::on : State::off)) {}

bool FileItem::isSelected() const {
    const auto quarantine = quarantine_.lock();
    return quarantine && quarantine->chosen[file_];
}

void FileItem::setSelected(bool isSelected) {
    if (const auto quarantine = quarantine_.lock())
        quarantine->choose(file_, isSelected);
    state_->assign(isSelected ? State::on : State::off);
}

void AllFilesItem::setSelected(bool isSelected) {
    if (const auto quarantine = quarantine_.lock())
        quarantine->chooseAll(isSelected);
}

class FileRow final : public ORVSelectableMultiColumnTableRowView {
public:
    explicit FileRow(Reporting reporting)
        : ORVSelectableMultiColumnTableRowView(std::move(reporting), columns(), 8, defaultInsets()) {
        // The same string that viewForRow asks for when it looks for a row to reuse; the two have
        // to agree, or no row would be found.
        setIdentifier("file");
    }

    /// With the more button, which it opens from.
    std::function<void(NSView& sender)> moreAction;

    void show(const QuarantinedFile& file) {
        columnView(RVOTableColumnTag::name)->labelView()->setStringValue(file.name);
        columnView(RVOTableColumnTag::location)->labelView()->setStringValue(file.folder);
        columnView(RVOTableColumnTag::size)->labelView()->setStringValue(sizeText(file.kilobytes));
        columnView(RVOTableColumnTag::time)->labelView()->setStringValue(ageText(file.minutesAgo));
        setAccessibilityLabel(file.name);
    }

protected:
    void didCreate(RVOColumnView& cell) override {
        const BRXFontSettings body(BRXBrandFont::body2, BRXThemeColorBase::background);
        const BRXFontSettings quiet(BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::natural,
                                    BRXThemeColorOpacity::secondary);
        if (cell.columnTag() == RVOTableColumnTag::icon) {
            cell.setupAsIcon()->setImage(images::vector(vectorImages::ic_24_filetype_document().withColor(
                brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary))));
        } else if (cell.columnTag() == RVOTableColumnTag::more) {
            const auto more = cell.setupAsImageButton(vectorImages::ic_24_more_horiz(), 20, 20, "more");
            more->setAccessibilityTitle("More actions");
            more->setAccessibilityRole(NSAccessibilityRole::menuButton);
            // Looks moreAction up at the moment of the click, so a reused row can be given a new
            // action without making its button again.
            more->actionBlock =
                weakly(this, [this](BRXStatefulView& sender) { invokeCallback(*this, moreAction, sender); });
        } else if (cell.columnTag() == RVOTableColumnTag::name) {
            cell.setupAsLabel(body);
        } else if (cell.columnTag() != RVOTableColumnTag::select) {
            cell.setupAsLabel(quiet);
        }
    }
};

class TablePage final : public CataloguePage, public NSTableViewDataSource, public NSTableViewDelegate {
public:
    TablePage()
        : CataloguePage("Table", "A sortable table of 100,000 quarantined files, with a check box in each row and "
                                 "one over them all. Rows are made only as they come into sight.") {}

    int numberOfRows(NSTableView&) override { return fileCount; }

    Ref<NSView> viewForRow(NSTableView& tableView, int row) override {
        auto fileRow = tableView.makeView("file").as<FileRow>();
        if (!fileRow)
            fileRow = make<FileRow>(Reporting());
        // The file's index is taken once and captured below in place of the row, since a sort can
        // give the same row another file.
        const int file = quarantine_->order[row];
        fileRow->show(quarantine_->files[file]);
        fileRow->setItem(make<FileItem>(*quarantine_, file));
        fileRow->moreAction = weakly(this, [this, file](NSView& sender) {
            // One menu serves the whole table, so its action is set for this file just before it
            // opens.
            fileActions_->setAction(weakly(this, [this, file](const BRXMenuOption& option) {
                outcome_->setStringValue(option->name() + ": " + quarantine_->files[file].name);
            }));
            fileActions_->openMenu(sender);
        });
        return fileRow;
    }

private:
    void viewDidLoad() override {
        // The column list, the 8 and the insets are those of FileRow's constructor; if they
        // differed, the titles wouldn't stand over their cells.
        const auto header = make<ORVMultiColumnTableRowViewHeader>(Reporting(), columns(), 8,
                                                                   ORVMultiColumnTableRowView::defaultInsets());
        header->setItem(quarantine_->all);
        table_->setup(this, this, rowHeight, header);
        table_->tableView()->setAccessibilityLabel("Quarantine");
        // Observed before sortBy() below, so that the first sort reaches this handler. An empty
        // value leaves the order as it is.
        sorting_ = header->sortedBy()->observe(weakly(this, [this](const auto& sort) {
            if (!sort)
                return;
            quarantine_->sort(sort->tag, sort->order);
            table_->reloadData();
        }));
        header->sortBy(RVOTableColumnTag::time);
        quarantine_->onChange = weakly(this, [this] {
            // Choosing all shows at once on the rows in sight; the others take their state as they come.
            table_->reloadData();
            updateSummary();
        });
        // Nothing has been chosen yet, so onChange hasn't run and the first text is set by hand.
        updateSummary();
        addSizeConstraints(*table_, std::nullopt, 400);

        const auto disable = make<BRXCheckBox>();
        disable->addTitle("Disable the table");
        disable->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
            table_->enable(dynamic_cast<BRXCheckBox&>(sender).selectionState() != NSControlStateValue::on);
        });
        BRXMenuOptions actions;
        for (const char* name : {"Restore", "Send for analysis", "Delete"}) {
            actions.emplace_back(make<BRXValueOption<std::string>>(
                name, name, name, accessibilityIdentifiers::action(name, accessibilityIdentifiers::Role::option)));
        }
        fileActions_->setOptions(std::move(actions));
        const auto quarantine = column({table_, row({summary_, disable, outcome_}, 24)}, 12);
        activate(table_->widthAnchor() == quarantine->widthAnchor());
        addSection("Quarantine", quarantine, Sizing::fullWidth);
    }

    void updateSummary() {
        summary_->setStringValue(localizedDecimal(quarantine_->chosenCount) + " of " + localizedDecimal(fileCount) +
                                 " files chosen");
    }

    Ref<Quarantine> quarantine_ = make<Quarantine>();
    Ref<ORVTableView> table_ = make<ORVTableView>(false);
    Ref<NSTextField> summary_ = note({});
    Ref<ORVContextMenu> fileActions_ = make<ORVContextMenu>(
        Reporting(), 160, ORVContextMenu::HorizontalPosition::trailing, ORVContextMenu::VerticalPosition::below);
    Ref<NSTextField> outcome_ = note("A row's more button offers what to do with its file");
    Disposable sorting_;
};

const PageRegistration<TablePage> registration("controls/table");

} // namespace
} // namespace orvane::gallery
