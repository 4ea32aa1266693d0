/*
 * Registers a page of settings rows and of rows for excepted files and folders. One template
 * builds the settings rows around different kinds of control, and their switches and check box
 * flip themselves in their own actions, so the page holds no state for them. Folder rows report a
 * removal to the page, which hides the row and names its path in the note below.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/rows/ORVSettingsView.h"
#include "Orvane/controls/rows/RVOFolderView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "platform/core/files/URL.h"

namespace orvane::gallery {
namespace {

Ref<NSImage> icon(const BRXVectorImage& image) {
    return images::vector(image);
}

// The control may be null for a row that just tells something. Its type must then be named by the
// caller, as nullptr gives the compiler nothing to deduce it from. All rows made here are 440
// wide, so their edges line up in a column.
template <class Control>
Ref<ORVSettingsView<Control>> settingsRow(Ref<NSImage> image, std::string title, bool asHeader,
                                          std::optional<std::string> subtitle, Ref<Control> control) {
    auto row = make<ORVSettingsView<Control>>(std::move(image), std::move(title), asHeader, std::move(subtitle),
                                              std::move(control));
    addSizeConstraints(*row, 440, std::nullopt);
    return row;
}

// The name goes to assistive technology only; the visible title belongs to the row around the
// switch.
Ref<BRXAnimatedToggleButton> toggle(bool on, std::string name) {
    auto control = make<BRXAnimatedToggleButton>();
    control->setSelected(on);
    control->setAccessibilityLabel(std::move(name));
    // The action itself flips the state, working on the sender, so it captures neither the control
    // nor the page and makes no reference cycle.
    control->actionBlock = [](BRXStatefulView& sender) { sender.setSelected(!sender.isSelected()); };
    return control;
}

class RowsPage final : public CataloguePage {
public:
    RowsPage() : CataloguePage("Rows", "Settings with their controls, and excepted files and folders.") {}

private:
    void viewDidLoad() override {
        addSection("Settings rows", makeSettings());
        // A row without a control has the large type of a heading, so it stands apart rather than in the list.
        addSection("A row that only tells", settingsRow<BRXCheckBox>(icon(vectorImages::ic_24_info()), "Version 4.2.1",
                                                                     false, "Updated yesterday at 09:14", nullptr));
        addSection("Excepted files and folders", makeFolders());
    }

    Ref<NSView> makeSettings() {
        const auto header = settingsRow<BRXAnimatedToggleButton>(
            icon(vectorImages::ic_24_vpn_protection()), "Protection against web threats", true,
            "Blocks dangerous sites and downloads before they reach you.", toggle(true, "Web protection"));
        // Under their heading the rows share one type and one edge for their texts.
        const auto plain = settingsRow<BRXAnimatedToggleButton>(
            icon(vectorImages::ic_24_filetype_document()), "Scan new files when they are saved", false,
            "Files you download or copy are checked the moment they arrive, which can slow large copies a little.",
            toggle(false, "Scan new files"));
        const auto box = make<BRXCheckBox>();
        box->setAccessibilityLabel("Notifications");
        // The same flip as in toggle, written out because that helper makes just the animated
        // switch.
        box->actionBlock = [](BRXStatefulView& sender) { sender.setSelected(!sender.isSelected()); };
        box->setSelected(true);
        // With std::nullopt this row has a title alone, which shows its height beside the rows
        // with a second text.
        const auto check = settingsRow<BRXCheckBox>(icon(vectorImages::ic_24_notification()),
                                                    "Tell me when a scan finishes", false, std::nullopt, box);
        const auto managed = settingsRow<BRXAnimatedToggleButton>(
            icon(vectorImages::ic_24_lock_filled()), "Allow scans to be paused", false,
            "Your organisation manages this setting.", toggle(false, "Allow pausing"));
        // Disables the finished row through its own method instead of the switch that was passed
        // in.
        managed->enable(false);
        return column({header, plain, check, managed}, 20);
    }

    Ref<NSView> makeFolders() {
        NSViews rows;
        // The first pair fixes the types, a C string and a bool, and the braced entries are
        // converted to them. The bool tells a folder from a file, so just the .dmg has false.
        for (const auto& [path, isFolder] : {std::pair("/Users/jordan/Projects/photo-archive", true),
                                             {"/Users/jordan/Downloads/installer-cache.dmg", false},
                                             {"/Applications/Music Studio.app/Contents/Resources", true}}) {
            const auto row = make<RVOFolderView>();
            row->setFolder(isFolder);
            // fileURLWithPath takes a plain path, so the space in "Music Studio.app" needs no
            // escaping.
            row->pathControl()->show(URL::fileURLWithPath(path));
            // The row passes itself to the callback, so one handler serves all rows and none of
            // them is captured by its own block.
            row->removeCallback = weakly(this, [this](RVOFolderView& removed) { remove(removed); });
            addSizeConstraints(*row, 520, std::nullopt);
            rows.emplace_back(row);
            rows_.push_back(row);
        }
        // Shown as the pointer would leave it.
        rows_.back()->mouseEntered({NSEvent::Type::mouseMoved});
        rows.emplace_back(removed_);
        return column(rows, 0);
    }

    // Hides the row but leaves it in rows_ and in the column. The row is thus still alive while
    // its own callback is running, and its path can be read for the note.
    void remove(RVOFolderView& row) {
        removed_->setStringValue("Removed the exception for " + row.pathControl()->stringValue());
        row.setHidden(true);
    }

    std::vector<Ref<RVOFolderView>> rows_;
    Ref<NSTextField> removed_ = note("Point at a row to remove its exception");
};

const PageRegistration<RowsPage> registration("controls/rows");

} // namespace
} // namespace orvane::gallery
