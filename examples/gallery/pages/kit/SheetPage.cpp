/*
 * Builds a gallery page whose button puts up a sheet and then shows the code that the sheet ended
 * with. Each call of present() makes a fresh view and controller, fills in the picture and texts,
 * adds the buttons and hands the sheet over with a completion handler. A button ends the sheet
 * with its own code, and the handler writes that code into outcome_, the label the page keeps from
 * one presentation to the next.
 */
#include "UIToolKit/Images.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/windows/BRXGenericSheetView.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

// Ring and hands share one path, so a single stroke draws both. The ring has a radius of 16 round
// (32, 32), and the hands, 9 and about 7 long, meet at that centre. The pale disc is filled first,
// or it would tint the lines.
Ref<NSImage> makeClockPicture() {
    return make<NSImage>(CGSize{64, 64}, [](CGContext& context, const CGRect& rect) {
        const StrokeStyle line{.width = 2.5, .cap = CGLineCap::round, .join = CGLineJoin::round};
        CGPath clock = CGPath::ellipse(rect.insetBy(16, 16));
        clock.move({32, 41});
        clock.addLine({32, 32});
        clock.addLine({38, 28});
        context.fill(CGPath::ellipse(rect), brx::accent().withAlphaComponent(0.12));
        context.stroke(clock, brx::accent(), line);
    });
}

class SheetPage final : public CataloguePage {
public:
    SheetPage()
        : CataloguePage("Generic sheet",
                        "A picture, two texts and buttons, presented over the window and ended with a code.") {}

    void prepareForScreenshot() override { present(); }

private:
    void viewDidLoad() override {
        const auto open = make<BRXTextButton>(
            BRXTextButton::Settings{.title = "Show the sheet", .action = weakly(this, [this](auto&) { present(); })});
        addSection("Presenting", row({open, outcome_}));
    }

    void present() {
        // Side insets of 40 leave 480 - 80 = 400 for the texts. The 64 by 64 slot repeats the size
        // of makeClockPicture()'s image, so change the two together.
        const auto body = make<BRXGenericSheetView>(BRXGenericSheetViewSettings{
            .width = 480,
            .emplacementViewSettings = {{{64, 64}, {.top = 40}}},
            .titleSettings = NSEdgeInsets{16, 40, 0, 40},
            .subtitleSettings = NSEdgeInsets{8, 40, 0, 40},
            .buttonsSettings = {.top = 24, .bottom = 40},
        });
        body->emplace(makeImageView(makeClockPicture()));
        body->sheetTitle()->setStringValue("Scan every week?");
        body->sheetSubtitle()->setStringValue(
            "A quick scan takes about a minute, and runs only while the computer is idle.");

        const auto sheet = make<NSViewController>();
        sheet->setView(body);
        const auto addButton = [&](std::string title, Style style, ModalResponse code, std::vector<NSEvent::Key> keys) {
            // The sheet holds its view, the view its buttons and a button its action, so a strong
            // reference back to the sheet would close a ring of owners. The code is copied because
            // addButton's parameters are gone by the time of a click.
            const auto dismiss =
                weakly(sheet.get(), [&controller = *sheet, code](auto&) { brxDismissSelfAsSheet(controller, code); });
            body->buttonStack()->addArrangedSubview(make<BRXTextButton>(BRXTextButton::Settings{
                .title = std::move(title),
                .style = style,
                .size = Size::large,
                .action = dismiss,
                .keyEquivalents = std::move(keys),
            }));
        };
        // Return goes to the primary button by itself. Which button cancels only the sheet knows.
        addButton("Not now", Style::secondary, NSModalResponse::cancel, {NSEvent::Key::escape});
        addButton("Schedule", Style::primary, NSModalResponse::OK, {});
        // The handler keeps its own reference to the label, so it needs nothing from the page when
        // the sheet ends.
        brxPresentAsSheet(*this, sheet, [outcome = outcome_](ModalResponse code) {
            outcome->setStringValue("Ended with code " + std::to_string(code));
        });
    }

    Ref<NSTextField> outcome_ = note("Not ended yet");
};

const PageRegistration<SheetPage> registration("kit/sheet");

} // namespace
} // namespace orvane::gallery
