// A window with a screen whose button presents a sheet. With --quit-after-sheet it runs without a display, clicks the
// button and then the sheet's primary button, and ends: with 0 if the sheet ended by that button. With
// --quit-after-first-frame it runs without a display, and once the window has first been painted it says "first frame"
// on its standard output and ends.
#include "Orvane/foundation/images/ImageAssets.h"
#include "Orvane/screens/sheets/RVOSheetFactory.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/views/NSApplication.h"

#include <cstdio>

using namespace orvane;

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    const bool quitsAfterSheet = option == "--quit-after-sheet",
               quitsAfterFirstFrame = option == "--quit-after-first-frame";
    if (quitsAfterSheet || quitsAfterFirstFrame)
        NSApplication::useOffscreenDisplay();
    NSApplication& application = NSApplication::shared();

    const auto screen = ScreenView::create(false);
    screen->screenHeaderView()->setupContent({.title = "Protection", .subtitle = "Your computer is protected."});
    const auto controller = make<NSViewController>();
    controller->setView(screen);

    int status = 1;
    Ref<BRXTextButton> primary;
    const auto button = make<BRXTextButton>(BRXTextButton::Settings{
        .title = "Check for updates", .action = [&](auto&) {
            auto sheet = RVOSheetFactory::createTwoButtonSheetController(
                {}, {.title = "An update is ready",
                     .subtitle = "Restarting takes about a minute, and your protection stays on meanwhile.",
                     .firstTitle = "Restart now",
                     .secondTitle = "Later",
                     .emplacementViewSettings = {{{72, 72}, {40, 0, 0, 0}}}});
            sheet.sheetView->emplace(makeImageView(illustrationImage("illustration-shield")));
            primary = sheet.buttons.back();
            brxPresentAsSheet(*controller, sheet.controller, [&](ModalResponse code) {
                status = code == RVOSheetFactory::firstButtonCode ? 0 : 1;
                if (quitsAfterSheet)
                    application.terminate();
            });
        }});
    screen->contentView()->addSubview(button);
    pin(*button, *screen->contentView(),
        {.horizontal = HorizontalAlignment::center, .vertical = NSLayoutAttribute::centerY});

    const auto window = make<NSWindow>(CGSize{900, 560});
    bool hasPainted = false;
    window->setContentViewController(controller);
    window->makeKeyAndOrderFront();
    const auto painted = window->observePaints([&] {
        if (quitsAfterFirstFrame && !hasPainted) {
            hasPainted = true;
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
            application.terminate();
        }
    });
    if (quitsAfterSheet) {
        DispatchQueue::main().asyncAfter(0.2, [&] { button->performUserAction(); });
        DispatchQueue::main().asyncAfter(0.4,
                                         [&] { primary ? primary->performUserAction() : application.terminate(); });
    }
    const int exitCode = application.run();
    return quitsAfterSheet ? status : exitCode;
}
