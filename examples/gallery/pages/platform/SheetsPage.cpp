/*
 * Shows sheets, a sheet on a sheet, a pop-up menu and a tip, all of them windows built around a
 * stack of views. A question runs through ask(), which leaves it to the given function to end the
 * sheet. Emptying the quarantine asks twice: the first sheet's button opens a second one on top,
 * and an OK there ends both in turn, after which the page writes the outcome. The page is
 * registered three times, and the pose tells which windows are opened for the screenshot.
 */
#include "UIToolKit/Constraints.h"
#include "UIToolKit/EdgeInsets.h"
#include "examples/gallery/pages/platform/SampleButton.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

// The margin becomes the stack's own insets, so the content fills the window. Views may still be
// added to the stack afterwards, as ask() does with its buttons.
Ref<NSWindow> windowAround(const Ref<NSStackView>& content, CGFloat margin, std::string title) {
    content->setEdgeInsets(edgeInsets::uniform(margin));
    auto window = make<NSWindow>();
    window->setTitle(std::move(title));
    window->setContentView(content);
    return window;
}

/// Asks a question in a sheet on `parent`. `confirm` is given the sheet, and ends it when it sees fit.
void ask(NSWindow& parent, const std::string& question, std::string detail, CGFloat width, std::string confirmTitle,
         const std::function<void(NSWindow& sheet)>& confirm, std::function<void(ModalResponse)> completion) {
    const auto explanation = note(std::move(detail));
    addSizeConstraints(*explanation, width, std::nullopt);
    const auto content = column({NSTextField::makeLabel(question, {17, NSFont::Weight::semibold}), explanation});
    const auto sheet = windowAround(content, 24, question);
    // The buttons' actions refer to the sheet without owning it. The sheet holds its content, the
    // content the buttons and these their actions, so a Ref in an action would close a ring that
    // keeps the window alive.
    NSWindow& asking = *sheet;
    const auto cancel = make<SampleButton>("Cancel", weakly(&asking, &NSWindow::close));
    const auto proceed =
        make<SampleButton>(std::move(confirmTitle), weakly(&asking, [&asking, confirm] { confirm(asking); }));
    cancel->setKeyEquivalent(NSEvent::Key::escape);
    proceed->setKeyEquivalent(NSEvent::Key::return_);
    // The buttons come last because their actions need the window, and the window is made around
    // the content.
    content->addArrangedSubview(row({proceed, cancel}, 8));
    parent.beginSheet(sheet, std::move(completion));
    // The focus starts on Cancel, though Return remains the key equivalent of the button that
    // confirms.
    sheet->makeFirstResponder(cancel.get());
}

// Ends the sheet through its parent, which hands OK to the completion given to beginSheet. The
// sheet must be attached, as its parent is used unchecked.
void accept(NSWindow& sheet) {
    sheet.sheetParent()->endSheet(sheet, NSModalResponse::OK);
}

// Serves as the `confirm` of the first question: it leaves that sheet open and puts another on it.
// If the second is cancelled, the first stays up to be answered again. If it ends with OK, its
// completion accepts the first sheet too, and so the page's own completion runs.
void askAgain(NSWindow& sheet) {
    ask(sheet, "Are you sure?", "This can't be undone.", 200, "Delete for good", accept,
        [&sheet](ModalResponse response) {
            if (response == NSModalResponse::OK)
                accept(sheet);
        });
}

class SheetsPage final : public CataloguePage {
public:
    enum class Pose { closed, nested, popUp };

    explicit SheetsPage(Pose pose)
        : CataloguePage("Sheets and pop-ups", "Both are windows of their own, drawn inside the one they belong to."),
          pose_(pose) {}

    // Runs the same code as the buttons do. The first sheet has to be up before the second is
    // asked for, because the second is attached to it. The closed pose opens nothing.
    void prepareForScreenshot() override {
        if (pose_ == Pose::nested) {
            confirmDeletion();
            askAgain(*view()->window()->attachedSheet());
        } else if (pose_ == Pose::popUp) {
            chooseLocation();
        }
    }

private:
    void viewDidLoad() override {
        const auto deletion = make<SampleButton>("Empty the quarantine", weakly(this, &SheetsPage::confirmDeletion));
        deletion->setAccessibilityHelp("Asks before it deletes anything");
        addSection("Sheets", row({deletion, outcome_}));
        addSection("Pop-ups", row({locationButton_, tipButton_, location_}));
        addSection("The window", make<SampleButton>("Zoom", weakly(this, [this] { view()->window()->zoom(); })));
    }

    void confirmDeletion() {
        ask(*view()->window(), "Empty the quarantine?",
            "Three files were moved here by the last scan. They can do no harm where they are, and can be restored "
            "for as long as they are kept. Deleting them frees 14 MB.\n\nThe oldest has been here for nine days.\n"
            "Files are deleted by themselves after thirty.",
            400, "Delete", askAgain, weakly(this, [this](ModalResponse response) {
                // Any response other than OK counts as nothing deleted.
                outcome_->setStringValue(response == NSModalResponse::OK ? "3 files deleted" : "Nothing deleted");
                // The focus isn't on this label, so its new text is announced for those who use a
                // screen reader.
                outcome_->postAccessibilityNotification(NSAccessibilityNotification::announcementRequested,
                                                        outcome_->stringValue());
            }));
    }

    void chooseLocation() {
        const auto list = column({}, 4);
        // Aligning by width makes the buttons of the menu equally wide, however long the names
        // are.
        list->setAlignment(NSLayoutAttribute::width);
        const auto popUp = windowAround(list, 8, "Locations");
        for (const std::string city : {"Amsterdam", "Lisbon", "Toronto"}) {
            // The city is copied into the action, since the loop variable is gone by the time of a
            // click. The menu is captured by reference, as it owns the button that holds this
            // action.
            list->addArrangedSubview(make<SampleButton>(city, weakly(this, [this, city, &menu = *popUp] {
                                                            location_->setStringValue("Connected through " + city);
                                                            menu.close();
                                                        })));
        }
        view()->window()->showPopUp(popUp, *locationButton_, {.alignment = PopUpOptions::Alignment::fill});
    }

    // The text is shown in the tip and also serves as the title of its window.
    void showTip() {
        const std::string tip = "The nearest location is usually the fastest.";
        view()->window()->showPopUp(windowAround(row({NSTextField::makeLabel(tip)}), 10, tip), *tipButton_,
                                    {.side = PopUpOptions::Side::above,
                                     .alignment = PopUpOptions::Alignment::center,
                                     .behavior = PopUpOptions::Behavior::toolTip});
    }

    // Read by prepareForScreenshot() alone. On screen the three registrations behave alike.
    Pose pose_;
    Ref<NSTextField> outcome_ = note("3 files in quarantine");
    Ref<NSTextField> location_ = note("Not connected");
    Ref<SampleButton> locationButton_ =
        make<SampleButton>("Choose a location", weakly(this, &SheetsPage::chooseLocation));
    Ref<SampleButton> tipButton_ = make<SampleButton>("Show a tip", weakly(this, &SheetsPage::showTip));
};

// What follows the names is passed on to the page's constructor, so one class serves three
// entries.
const PageRegistration<SheetsPage> closed({.name = "platform/sheets", .title = "Sheets and pop-ups"},
                                          SheetsPage::Pose::closed);
const PageRegistration<SheetsPage> nested({.name = "platform/sheets-nested", .title = "Sheets, nested"},
                                          SheetsPage::Pose::nested);
const PageRegistration<SheetsPage> popUp({.name = "platform/sheets-pop-up", .title = "Sheets, pop-up"},
                                         SheetsPage::Pose::popUp);

} // namespace
} // namespace orvane::gallery
