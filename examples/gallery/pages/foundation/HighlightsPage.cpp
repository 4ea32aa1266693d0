/*
 * Shows labels whose bracketed tags are turned into styled marks or into links. In both sections a
 * label first gets its tagged text, and a helper then styles it in place. The links share one
 * handler, which writes the identifier of the followed link into a note below them.
 */
#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/labels/Links.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "examples/gallery/shell/CataloguePage.h"

namespace orvane::gallery {
namespace {

// Text alignment for the labels and link styles; the highlight helpers take
// HorizontalAlignment::natural, which is a different type.
constexpr auto natural = NSTextAlignment::natural;

class HighlightsPage final : public CataloguePage {
public:
    HighlightsPage()
        : CataloguePage("Highlights and links", "Texts in which tags mark what stands out or can be clicked.") {}

private:
    void viewDidLoad() override {
        addSection("Highlights", makeHighlights());
        addSection("Links", makeLinks());
    }

    static Ref<NSView> makeHighlights() {
        const auto title = makeHighlightLabel(BRXBrandFont::h1);
        title->setString("Everything [h]looks good[/h]!");
        // The text is already set at this point, as the helper is given the label and not a
        // string, and finds the tags there.
        highlight(*title, BRXBrandFont::h1, brx::success(), std::nullopt, HorizontalAlignment::natural);

        const auto count = makeWrappingLabel(BRXBrandFont::body1, natural);
        count->setStringValue("[h]2 threats[/h] were moved to the quarantine");
        // The marked words get the h4 font and the critical colour, while the rest stays in body1,
        // the font the label was made with.
        highlight(*count, BRXBrandFont::h4, brx::critical(), BRXBrandFont::body1, HorizontalAlignment::natural);

        const auto hint = makeWrappingLabelWithStyle(BRXBrandFont::body2, natural);
        hint->setStringValue("[h]Press Esc[/h] to stop the scan");
        // Passing the label's own text colour leaves weight as the only difference between the
        // marked words and the rest.
        highlightBold(*hint, BRXBrandFont::body2, hint->textColor(), HorizontalAlignment::natural);
        return column({title, count, hint}, 12);
    }

    static Ref<BRXInteractiveLabel> makeLinkLabel(std::string text) {
        auto label = ORVViewFactory::CreateInteractiveLabel({BRXBrandFont::body1, BRXThemeColorBase::background},
                                                            NSLineBreakMode::byWordWrapping);
        label->setString(std::move(text));
        return label;
    }

    static Ref<NSView> makeLinks() {
        const auto outcome = note("No link followed yet");
        // Holds the note by a counted reference, so the note stays valid for as long as a link
        // keeps a copy of the handler.
        const LinkHandler follow = [outcome](const auto& link) {
            outcome->setStringValue("Followed: " + link.rawValue);
        };

        const auto single = makeLinkLabel("Is this file safe? [h]Report a false alarm[/h]");
        highlightLink(*single, {.style = BRXBrandFont::body1,
                                .alignment = natural,
                                .transparency = BRXThemeColorOpacity::secondary,
                                .accessibility = "report",
                                .action = follow});

        const auto several = makeLinkLabel("Read the [l]licence agreement[/l] and the [p]privacy policy[/p] first.");
        // Each entry ties a tag to an identifier and a handler, so the two links in one text can
        // be told apart even though they share follow.
        apply(*several, {{"l", "licence", follow}, {"p", "privacy", follow}},
              {.with = BRXBrandFont::body1, .alignment = natural});

        const auto whole = make<BRXStatefullTextField>();
        whole->setStringValue("Forgot your password?");
        applyHyperLinkStyle(*whole, 14, HorizontalAlignment::natural);
        // The whole field is the link, so there is no tag to carry an identifier; the callback
        // supplies it, and a click shows "Followed: password".
        whole->clickCallback = [follow](auto&) { follow("password"); };
        return column({single, several, whole, outcome}, 12);
    }
};

const PageRegistration<HighlightsPage> registration("foundation/highlights");

} // namespace
} // namespace orvane::gallery
