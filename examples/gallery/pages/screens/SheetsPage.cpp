/*
 * Opens each of the standard sheets from a button, or one of them by itself for a screenshot, and
 * shows the code that the last one ended with. Each path runs prepareForSheet, then makes and
 * presents the sheet, and comes back through ended, which calls clearAfterSheet. The page is its
 * own presenter, so the sheet code keeps its overlay and its count of open sheets here, through
 * the getters and setters.
 */
#include "Orvane/screens/sheets/ErrorSheets.h"
#include "Orvane/screens/sheets/RVOSheetFactory.h"
#include "Orvane/screens/sheets/RVOSheetPresenter.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

class SheetsPage final : public CataloguePage, public RVOSheetPresenter {
public:
    // Chooses which sheet prepareForScreenshot opens. The buttons are the same in every pose.
    enum class Pose { generalError, warning, twoButtons, generic };

    explicit SheetsPage(Pose pose)
        : CataloguePage("Sheets", "The standard sheets, each ending with its own code. While one is open an overlay "
                                  "covers this page, shared by sheets opened from sheets."),
          pose_(pose) {}

    // Does what a press of the matching button does, with prepareForSheet first, so a picture
    // shows the same state that a user would see.
    void prepareForScreenshot() override {
        prepareForSheet();
        // There is no default case, so a compiler that warns about unhandled enumerators can point
        // here when a pose is added.
        switch (pose_) {
        case Pose::generalError: return presentGeneralError(true);
        case Pose::warning: return present(makeWarning());
        case Pose::twoButtons: return present(makeTwoButtons());
        case Pose::generic: return present(makeGeneric());
        }
    }

    // Gives null once the overlay is gone, since the page holds it only weakly.
    Ref<NSView> sheetOverlay() const override { return overlay_.lock(); }
    void setSheetOverlay(Ref<NSView> overlay) override { overlay_ = overlay; }
    unsigned openSheetsCount() const override { return openSheetsCount_; }
    void setOpenSheetsCount(unsigned count) override { openSheetsCount_ = count; }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the protocol hands out the view from a const getter
    NSView& coveredView() const override { return *const_cast<SheetsPage*>(this)->view(); }

private:
    void viewDidLoad() override {
        // Wraps every opening step in the same way, so the callers below pass only the part that
        // differs and cannot leave out the preparation.
        const auto button = [this](std::string title, std::function<void()> open) {
            return make<BRXTextButton>(BRXTextButton::Settings{
                .title = std::move(title),
                .style = Style::secondary,
                .action = weakly(this,
                                 [this, open = std::move(open)](auto&) {
                                     // Has to come before open, and is matched by clearAfterSheet
                                     // in ended.
                                     prepareForSheet();
                                     open();
                                 }),
            });
        };
        addSection("The general error", row({button("Without details", [this] { presentGeneralError(false); }),
                                             button("With the error's text", [this] { presentGeneralError(true); })},
                                            8));
        addSection("Questions", row({button("Warning", [this] { present(makeWarning()); }),
                                     button("Two buttons", [this] { present(makeTwoButtons()); }),
                                     button("Generic", [this] { present(makeGeneric()); })},
                                    8));
        addSection("Outcome", outcome_);
    }

    Reporting reporting() { return host_->reporting("sheets"); }

    void presentGeneralError(bool withDetails) {
        // Built in both cases, but handed on only with details; handleGeneralError gets no error
        // at all.
        const auto error = NSError::withDescription("update", 3, "The update server could not be reached.");
        // Both branches share this completion, so ended runs whichever helper shows the sheet.
        const auto completion = weakly(this, &SheetsPage::ended);
        withDetails ? handleError(*this, error, reporting(), completion)
                    : handleGeneralError(*this, reporting(), completion);
    }

    Ref<NSViewController> makeWarning() {
        return RVOSheetFactory::createWarnSheetController(
                   reporting(), {.title = "Turn off real-time protection?",
                                 .subtitle = "Files will no longer be checked as they are opened, until you turn "
                                             "protection back on.",
                                 .confirmTitle = "Turn off",
                                 .cancelTitle = "Keep it on"})
            .controller;
    }

    Ref<NSViewController> makeTwoButtons() {
        auto sheet = RVOSheetFactory::createTwoButtonSheetController(
            reporting(), {.title = "Restart to finish the update",
                          .subtitle = "The new version is ready. Restarting takes about a minute, and your "
                                      "protection stays on meanwhile.",
                          .firstTitle = "Restart now",
                          .secondTitle = "Later",
                          .emplacementViewSettings = {{{72, 72}, {40, 0, 0, 0}}}});
        // The icon is asked for at 72, the same figure as in the emplacement settings above.
        // Change them together.
        sheet.sheetView->emplace(host_->appStatus()->appIcon(ApplicationIconPlacements::alert, 72));
        return sheet.controller;
    }

    Ref<NSViewController> makeGeneric() {
        // Unlike the other two factories, this one is given measurements only. The title, the
        // subtitle and the button are put in afterwards, through sheetView.
        auto [controller, sheetView] = RVOSheetFactory::createGenericSheetController({
            .width = 520,
            .titleSettings = NSEdgeInsets{40, 40, 0, 40},
            .subtitleSettings = NSEdgeInsets{12, 40, 0, 40},
            .buttonsSettings = {32, 0, 40, 0},
        });
        sheetView->sheetTitle()->setStringValue("Your licence renews on 1 May");
        sheetView->sheetSubtitle()->setStringValue("Nothing needs doing: the renewal is paid from the card on file.");
        // The button has to dismiss the sheet itself, as its action is all that it does. The code
        // passed there is the one that ended receives.
        sheetView->buttonStack()->addArrangedSubview(make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Got it",
            .action =
                [sheet = Weak<NSViewController>(controller)](auto&) {
                    // Holds the controller until the dismissal call has returned, and does nothing
                    // if it is already gone.
                    if (const auto held = sheet.lock())
                        brxDismissSelfAsSheet(*held, NSModalResponse::OK);
                },
        }));
        return controller;
    }

    // For sheets that come as a controller. The general error does not pass here, as its helpers
    // present it themselves.
    void present(Ref<NSViewController> sheet) { brxPresentAsSheet(*this, sheet, weakly(this, &SheetsPage::ended)); }

    // The one way back for every sheet. It undoes prepareForSheet before it reports; a code of 1
    // gives "The last sheet ended with code 1."
    void ended(ModalResponse code) {
        clearAfterSheet();
        outcome_->setStringValue("The last sheet ended with code " + std::to_string(code) + ".");
    }

    Pose pose_;
    Ref<SampleHost> host_ = make<SampleHost>();
    // Weak, so something else must keep the overlay alive, such as the view that it is placed in.
    Weak<NSView> overlay_;
    // Kept on behalf of the sheet code: the page only stores what setOpenSheetsCount hands it.
    unsigned openSheetsCount_ = 0;
    Ref<NSTextField> outcome_ = note("No sheet has ended yet.");
};

// One page class is registered four times, once for each pose, so that every sheet has a picture
// of its own.
const PageRegistration<SheetsPage> generalError("screens/sheets", SheetsPage::Pose::generalError);
const PageRegistration<SheetsPage> warning({.name = "screens/sheets-warning", .title = "Sheets, warning"},
                                           SheetsPage::Pose::warning);
const PageRegistration<SheetsPage> twoButtons({.name = "screens/sheets-two-buttons", .title = "Sheets, two buttons"},
                                              SheetsPage::Pose::twoButtons);
const PageRegistration<SheetsPage> generic({.name = "screens/sheets-generic", .title = "Sheets, generic"},
                                           SheetsPage::Pose::generic);

} // namespace
} // namespace orvane::gallery
