/*
 * Checks how an error becomes a sheet: which text it shows, when it is held back and what the
 * completion is told. The fixture shows a screen in the test window, reads the subtitle of the
 * attached sheet and closes it through its confirm button. A sheet stays attached until it is
 * closed, so each test closes one before asking for the next. The same functions are called with a
 * view controller and with an object that displays sheets for the main window.
 */
#include "Orvane/screens/sheets/ErrorSheets.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/windows/BRXGenericSheetView.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The whole text when an error has no message. Otherwise the message follows on a new line in
// brackets.
const std::string apology = "Sorry, we’ve run into a problem. Please try again later.";

/// Shows sheets on the main window, as a host's window owner does.
class MainWindow final : public Object, public MainWindowSheetDisplaying {
public:
    // Keeps a reference and no ownership, so the controller must outlive this object.
    explicit MainWindow(NSViewController& shown) : shown_(shown) {}

    // Passes the sheet and its completion on unchanged, so closing it reports the same code as on
    // the direct way.
    void displaySheet(Ref<NSViewController> sheet, std::function<void(ModalResponse)> completionHandler) override {
        brxPresentAsSheet(shown_, std::move(sheet), std::move(completionHandler));
    }

private:
    NSViewController& shown_;
};

class ErrorSheets : public HostTest {
protected:
    ErrorSheets() { show(screen); }

    /// The subtitle of the sheet on show, or none.
    std::optional<std::string> shownText() {
        // Lets a sheet that is opening or closing finish first, so that `attachedSheet` is up to
        // date.
        settle();
        NSWindow* sheet = window().attachedSheet();
        if (!sheet)
            return std::nullopt;
        // Expects the sheet to hold a generic sheet view: front() needs at least one match.
        return findAll<BRXGenericSheetView>(sheet->frameView()).front()->sheetSubtitle()->stringValue();
    }

    // To be called while a sheet is attached, since it looks for the button inside that sheet.
    void closeSheet() { click(*findNamed<BRXTextButton>(window().attachedSheet()->frameView(), "confirm")); }

    Ref<NSViewController> screen = make<NSViewController>();
};

TEST_F(ErrorSheets, TheMessageComesFromTheUserInfoOrElseFromAReadableDescription) {
    struct Case {
        NSError error;
        std::optional<std::string> message;
    };
    // In the second case the text comes from the domain's description, with no user info given.
    // The last has such a text too, "Busy", but in another domain and with a user info that holds
    // no description, and must give no message.
    const Case cases[] = {
        {NSError::withDescription("sync", 4, "The server did not answer."), "The server did not answer."},
        {{.domain = "posix", .code = 28, .domainDescription = "No space left on device"}, "No space left on device"},
        {{.domain = "posix", .code = 28}, std::nullopt},
        {{.domain = "sync", .code = 4, .userInfo = {{"retry", std::any(true)}}, .domainDescription = "Busy"},
         std::nullopt},
    };
    for (const auto& [error, message] : cases) {
        EXPECT_EQ(errorMessage(error), message) << error.domain << " " << error.code;
        EXPECT_TRUE(handleError(*screen, error, reporting()));
        // For "No space left on device" this expects the apology, a line break and "(No space left
        // on device)". Without a message there are no empty brackets.
        EXPECT_EQ(shownText(), message ? apology + "\n(" + *message + ")" : apology);
        closeSheet();
    }
}

TEST_F(ErrorSheets, CodeNineOfAnyDomainIsHeldBack) {
    // The neighbours 8 and 10 show that just the exact code is held back, and no range around it.
    for (const int code : {8, 9, 10}) {
        const bool shown =
            handleErrorNoAuth(*screen, NSError::withDescription("any", code, "Not signed in."), reporting());
        EXPECT_EQ(shown, code != 9);
        EXPECT_EQ(shownText().has_value(), code != 9);
        // A sheet on show has made one report by now. One held back must leave no trace in the
        // reports either.
        EXPECT_EQ(takeReportLines().size(), code == 9 ? 0 : 1);
        if (shown)
            closeSheet();
        // Drops the report of the closing click, so the next pass counts its own reports alone.
        takeReports();
    }
}

TEST_F(ErrorSheets, TheCompletionGetsTheCodeOfClose) {
    std::vector<ModalResponse> codes;
    EXPECT_TRUE(handleGeneralError(*screen, reporting(), [&](ModalResponse code) { codes.push_back(code); }));
    EXPECT_EQ(shownText(), apology);
    closeSheet();
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::OK));
    EXPECT_THAT(takeReportLines(), ElementsAre("view", "click confirm"));

    // Without a completion the sheet just ends.
    handleError(*screen, NSError::withDescription("sync", 4, "Offline."), reporting());
    closeSheet();
    EXPECT_FALSE(shownText());
}

TEST_F(ErrorSheets, WithoutAWindowNothingIsShownAndTheCompletionHearsOfTheAbort) {
    // Has not been shown in a window, so there is nothing to attach a sheet to.
    const auto away = make<NSViewController>();
    std::vector<ModalResponse> codes;
    EXPECT_FALSE(handleGeneralError(*away, reporting(), [&](ModalResponse code) { codes.push_back(code); }));
    EXPECT_FALSE(handleErrorNoAuth(*away, NSError::withDescription("sync", 4, "Offline."), reporting()));
    settle();
    // The caller hears of the failure twice over, by the false result and by the abort code. The
    // second call has no completion, so there is one code.
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::abort));
}

TEST_F(ErrorSheets, TheMainWindowShowsTheSameSheets) {
    const auto mainWindow = make<MainWindow>(*screen);
    std::vector<ModalResponse> codes;
    EXPECT_TRUE(handleError(*mainWindow, NSError::withDescription("sync", 4, "Offline."), reporting(),
                            [&](ModalResponse code) { codes.push_back(code); }));
    EXPECT_EQ(shownText(), apology + "\n(Offline.)");
    closeSheet();
    EXPECT_THAT(codes, ElementsAre(NSModalResponse::OK));
    // Code 9 is held back on this way as well. No sheet is attached by it, so the next one can be
    // shown without closing anything.
    EXPECT_FALSE(handleErrorNoAuth(*mainWindow, NSError::withDescription("auth", 9, "Signed out."), reporting()));
    EXPECT_TRUE(handleGeneralError(*mainWindow, reporting()));
    EXPECT_EQ(shownText(), apology);
    closeSheet();
}

} // namespace
} // namespace orvane
