/*
 * Presents a sheet that asks to close a list of sample applications, and reports how it ended. The
 * choice on the page sets the outcome of a terminator which the page keeps and hands to each
 * sheet, while present prepares the applications and writes the result into a note once the sheet
 * ends.
 */
#include "Orvane/features/apps/ORVCloseAppsSheet.h"
#include "Orvane/foundation/extensions/HostExtensions.h"
#include "examples/gallery/pages/features/SampleOutcomeChoice.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/host/SampleTerminator.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

class CloseAppsPage final : public CataloguePage {
public:
    CloseAppsPage()
        : CataloguePage("Close applications", "The applications that must close before an update, all ticked. "
                                              "Untick what stays open and close the rest; while the host works, "
                                              "Stop asks it to stop. Applications that refuse come back unticked.") {}

    // The page by itself shows only its controls, so the sheet is opened for the picture.
    void prepareForScreenshot() override { present(); }

private:
    void viewDidLoad() override {
        const auto open = make<BRXTextButton>(
            BRXTextButton::Settings{.title = "Show the sheet", .action = weakly(this, [this](auto&) { present(); })});
        // Writes to the same terminator that present passes on, so the choice holds for later
        // sheets until it is changed.
        const auto outcome =
            makeOutcomeChoice(weakly(this, [this](SampleOutcome chosen) { terminator_->outcome = chosen; }));
        addSection("The host", column({outcome, note("When the host fails, Photo Library and Music Player stay "
                                                     "open.")},
                                      8));
        addSection("Presenting", column({open, outcome_}, 12));
    }

    void present() {
        AppsToTerminate apps = SampleTerminator::believableApps();
        for (const auto& app : apps) {
            // The cast gives null for an application of another kind, which is then left as it is.
            // For a sample one the flag is written either way, true for the two named and false
            // for the rest.
            if (const auto sample = app.as<SampleApp>())
                sample->refusesToClose = displayName(*app) == "Photo Library" || displayName(*app) == "Music Player";
        }
        const auto sheet = make<ORVCloseAppsSheet>(host_->reporting().forSheet("closeApps"));
        sheet->setData("Close apps to continue",
                       "These apps use files that the update replaces. Unsaved work in them may be lost.", apps,
                       terminator_);
        // The handler holds the sheet because it asks for the remaining applications after the
        // sheet has ended. It captures the note instead of the page.
        brxPresentAsSheet(*this, sheet, [outcome = outcome_, sheet](ModalResponse code) {
            std::string left;
            // The separator is skipped while the text is empty: two names give “Photo Library,
            // Music Player”, and none leaves out the “left open” part below.
            for (const auto& app : sheet->notTerminatedApps())
                left += (left.empty() ? "" : ", ") + displayName(*app);
            outcome->setStringValue("Ended with code " + std::to_string(code) +
                                    (left.empty() ? "" : "; left open: " + left));
        });
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<SampleTerminator> terminator_ = make<SampleTerminator>();
    Ref<NSTextField> outcome_ = note("No sheet ended yet");
};

const PageRegistration<CloseAppsPage> registration({.name = "features/close-apps", .title = "Closing apps"});

} // namespace
} // namespace orvane::gallery
