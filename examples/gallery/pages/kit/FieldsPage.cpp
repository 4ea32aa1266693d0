/*
 * Shows named text fields, labels whose text carries tags, and long lines held to a fixed width.
 * Links and path parts report clicks to a note in their own section, which their callbacks keep
 * hold of. One named field is a member, so that it can be given keyboard focus for the screenshot
 * after the sections are built.
 */
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/text/BRXInteractiveLabel.h"
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"
#include "host/BrenvaUIKit/text/BRXParallaxPathControlWrapper.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

constexpr auto base = BRXThemeColorBase::background;

class FieldsPage final : public CataloguePage {
public:
    FieldsPage()
        : CataloguePage("Fields and labels",
                        "Named fields, text with tags and links, and lines that slide under the pointer.") {}

    // Focus goes to the inner text field, not to the named field around it. The field must be in a
    // window by now.
    void prepareForScreenshot() override { focused_->window()->makeFirstResponder(&focused_->textField()); }

private:
    void viewDidLoad() override {
        addSection("Named fields", makeFields());
        addSection("Tags and links", makeMarkup());
        addSection("Long lines", makeLongLines());
    }

    // An empty text, as given for Proxy, leaves the placeholder to be seen.
    static Ref<BRXNamedTextField> makeField(std::string name, std::string text) {
        auto field = make<BRXNamedTextField>();
        field->setName(std::move(name));
        field->setStringValue(std::move(text));
        field->textField().setPlaceholderString("Not set");
        addSizeConstraints(*field, 178, std::nullopt);
        return field;
    }

    Ref<NSView> makeFields() {
        const auto disabled = makeField("Licence", "Family, 5 devices");
        disabled->setEnabled(false);
        return row({makeField("Proxy", ""), makeField("Device name", "Robin's laptop"), focused_, disabled});
    }

    static Ref<NSView> makeMarkup() {
        const BRXFontSettings body(BRXBrandFont::body1, base);
        const auto tagged = make<BRXLabel>();
        // The sample file name has angle brackets, an ampersand and square brackets of its own. Of
        // the bracketed words only h and b are given a style below; draft is not one of them.
        tagged->setString("[h]2 threats[/h] were found in [b]<R&D> [draft].zip[/b]");
        tagged->apply({{"h", {BRXBrandFont::h4, brx::critical()}}, {"b", {BRXBrandFont::h4, base}}}, body);

        const auto outcome = note("No link followed yet");
        // One handler serves both links and tells them apart by identifier, so the first gives
        // "Followed: terms". It captures the note by value because this function has returned by
        // the time of a click.
        const auto follow = [outcome](const BRXAccessibilityIdentifier& link) {
            outcome->setStringValue("Followed: " + link.rawValue);
        };
        const auto link = body.with({.color = brx::accent()});
        const auto linked = make<BRXInteractiveLabel>();
        linked->setString("By going on you accept the [t]terms of use[/t] and the [p]privacy policy[/p].");
        // The keys t and p occur three times: in the string, in the map of styles, and in the map
        // of identifiers and handlers. A renamed tag must be changed in all three.
        linked->apply({{"t", link}, {"p", link}}, {{"t", {"terms", follow}}, {"p", {"privacy", follow}}}, body);
        return column({tagged, linked, outcome}, 12);
    }

    static Ref<NSView> makeLongLines() {
        const auto sentence = make<BRXParallaxTextField>();
        sentence->setStringValue(
            "A connection to downloads.example.net was blocked because the site is known to spread malware");

        const auto outcome = note("Click a part of the path");
        const BRXFontSettings quiet(BRXBrandFont::body2, base, NSTextAlignment::natural,
                                    BRXThemeColorOpacity::secondary);
        const auto path = make<BRXParallaxPathControlWrapper>();
        // The second setting is the first with another colour, so a change of font or alignment
        // reaches both.
        path->setFontSettings({quiet, quiet.with({.color = brx::on(base)}), std::nullopt});
        path->show(URL::fileURLWithPath("/home/robin/Documents/Projects/Annual report/Drafts/figures-final.ods"));
        path->onClick = [outcome](const URL& url) { outcome->setStringValue("Clicked: " + url.path()); };

        // Both lines get the same width of 360, with the height left unset. The note below them is
        // not part of the loop.
        for (const auto& line : NSViews{sentence, path})
            addSizeConstraints(*line, 360, std::nullopt);
        return column({sentence, path, outcome}, 12);
    }

    // Made along with the page, so it exists before makeFields places it and before the screenshot
    // asks for it.
    Ref<BRXNamedTextField> focused_ = makeField("Network", "Home office");
};

const PageRegistration<FieldsPage> registration("kit/fields");

} // namespace
} // namespace orvane::gallery
