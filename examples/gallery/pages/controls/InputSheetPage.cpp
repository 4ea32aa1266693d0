/*
 * Registers a catalogue page that shows the same sheet view in three arrangements, each chosen by
 * a different setup call. Every builder follows one order: choose the arrangement, fill in the
 * texts and buttons, then put the sheet into the state its section title announces. Two of the
 * sheets stay as they were built. The first is live, because its confirm button starts a timed
 * activity again, so that sheet and its timer are held as fields of the page.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/text/RVOInputSheetView.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

Ref<BRXTextButton> button(std::string title, Style style) {
    return make<BRXTextButton>(BRXTextButton::Settings{.title = std::move(title), .style = style});
}

// Gives a sheet the look that all three samples share: centred texts in the colours for a surface,
// rounded corners and a thin border. It expects the sheet's setup call to have been made already,
// as each builder does.
void fill(RVOInputSheetView& sheet, std::string title, std::string subtitle) {
    sheet.sheetTitle->apply(BRXFontSettings(BRXBrandFont::h3, BRXThemeColorBase::surface, NSTextAlignment::center));
    sheet.sheetTitle->setStringValue(std::move(title));
    sheet.sheetSubtitle->apply(BRXFontSettings(BRXBrandFont::body2, BRXThemeColorBase::surface, NSTextAlignment::center,
                                               BRXThemeColorOpacity::secondary));
    sheet.sheetSubtitle->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    sheet.sheetSubtitle->setStringValue(std::move(subtitle));
    sheet.layer()->setCornerRadius(12);
    sheet.layer()->setBorderWidth(1);
    sheet.layer()->setBorderColor(brx::on(BRXThemeColorBase::surface, BRXThemeColorOpacity::extraLight));
}

class InputSheetPage final : public CataloguePage {
public:
    InputSheetPage()
        : CataloguePage("Input sheet", "The body of a sheet that asks for one value, in its three arrangements.") {}

private:
    void viewDidLoad() override {
        addSection("With an icon, while the work runs", makeKeySheet());
        addSection("With a subtitle, after an error", makeRenameSheet());
        addSection("Without a field, after success", makeMessageSheet());
    }

    // Works on the field rather than on a new sheet, since activate must reach the same sheet
    // later. It is meant to run once per page; a second run would set up the same sheet again.
    Ref<NSView> makeKeySheet() {
        const auto& sheet = keySheet_;
        sheet->setupWithIcon();
        fill(*sheet, "Paste your activation key", "");
        sheet->iconView->setImage(images::vector(vectorImages::ic_48_product_vpn().withSize(64)));
        sheet->inputField->setName("Activation key");
        sheet->inputField->setStringValue("QX7P-22LM-90RD-KWE4");
        const auto confirm = button("Activate", Style::primary);
        // The page owns the sheet and, through it, this button and its block. The block therefore
        // refers to the page weakly, as a strong reference back would keep both alive.
        confirm->actionBlock = weakly(this, [this](BRXStatefulView&) { activate(); });
        sheet->buttonStack->setViews({button("Cancel", Style::secondary), confirm}, NSStackViewGravity::center);
        // Runs the button's own action once, so the page opens with the work already under way.
        activate();
        return sheet;
    }

    // Shows the running state at once and the success text 60 seconds later. Every call stores a
    // new timer in done_, so the field holds the latest one.
    void activate() {
        keySheet_->startActivity("Checking your key…");
        done_ = NSTimer::scheduled(60, weakly(this, [this] {
                                       keySheet_->showSuccess("Your subscription is active until 12 March", nullptr);
                                   }));
    }

    static Ref<NSView> makeRenameSheet() {
        const auto sheet = make<RVOInputSheetView>();
        sheet->setupWithSubtitle();
        fill(*sheet, "Name this network", "Trusted networks are listed under this name on all your devices.");
        sheet->inputField->setName("Network name");
        sheet->inputField->setStringValue("Home office");
        sheet->buttonStack->setViews({button("Cancel", Style::secondary), button("Save", Style::primary)},
                                     NSStackViewGravity::center);
        // Comes last, when the field already holds the name that the error is about.
        sheet->showError("A network with this name exists already", nullptr);
        return sheet;
    }

    static Ref<NSView> makeMessageSheet() {
        const auto sheet = make<RVOInputSheetView>();
        // No field is filled in below, as this arrangement has none.
        sheet->setupWithoutInput();
        fill(*sheet, "Sign-in link sent",
             "Open the link in the e-mail we sent to jordan@example.com to finish signing in on this computer.");
        sheet->buttonStack->setViews({button("Send again", Style::secondary), button("Done", Style::primary)},
                                     NSStackViewGravity::center);
        sheet->showSuccess("Sent", nullptr);
        return sheet;
    }

    Ref<RVOInputSheetView> keySheet_ = make<RVOInputSheetView>();
    Ref<NSTimer> done_;
};

const PageRegistration<InputSheetPage> registration("controls/input-sheet");

} // namespace
} // namespace orvane::gallery
