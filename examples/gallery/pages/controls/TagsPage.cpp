/*
 * Shows tags that wrap like words, and text with badges and icons inside it. The tag samples are
 * small padded views laid out by RVOWrappableStackView; a button swaps the tags of one cloud for a
 * newly made set. The inline samples mark ranges of attributed text with custom attributes, and
 * replacingCustomAttributes turns the marked text into what the labels show.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/tags/RVOWrappableStackView.h"
#include "Orvane/controls/text/ORVCustomAttributeOperator.h"
#include "Orvane/foundation/extensions/TextExtensions.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane::gallery {
namespace {

Ref<NSView> tag(std::string text) {
    const auto label = BRXTextField::makeLabel(std::move(text), {BRXBrandFont::caption, BRXThemeColorBase::background});
    // Lets a tag wider than its cloud grow downwards, as the sample with one long tag in a width
    // of 300 shows.
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    const auto pill = make<BRXFillView>(BRXFillView::Settings{
        .background = BRXFill::color(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::extraLight)),
        .corner = BRXCornerSettings::radius(12)});
    embedView(*pill, label, {4, 10, 4, 10});
    return pill;
}

NSViews tags(std::initializer_list<const char*> texts) {
    NSViews views;
    for (const char* text : texts)
        views.push_back(tag(text));
    return views;
}

class TagsPage final : public CataloguePage {
public:
    TagsPage()
        : CataloguePage("Tags and inline pictures", "Tags that wrap like words, and badges and icons in text.") {}

private:
    void viewDidLoad() override {
        addSizeConstraints(*cloud_, 420, std::nullopt);
        const auto swap =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Show other tags",
                                                        .style = BRXComponentType::Control::Style::secondary,
                                                        .size = BRXComponentType::Control::Size::small});
        // The flag is turned before it is read, so the first press shows the three other tags and
        // the second the ten first ones again. New views are made on each press; none are kept
        // from the set before.
        swap->actionBlock = weakly(this, [this](BRXStatefulView&) {
            showsFirst_ = !showsFirst_;
            cloud_->update(showsFirst_ ? firstTags() : tags({"Spyware", "Adware", "Unwanted apps"}));
        });
        // The width of 300 set below makes these tags break over several lines; the zero in the
        // spacing is what takes away the gap between those lines.
        const auto tight = make<RVOWrappableStackView>(tags({"Home office", "Station café", "Library", "Co-working",
                                                             "Airport lounge", "Hotel guests", "Parents' house"}),
                                                       CGSize{4, 0});
        addSizeConstraints(*tight, 300, std::nullopt);
        const auto wide = make<RVOWrappableStackView>(
            tags({"A very long tag that says more than a tag usually does, and so has to wrap onto a second line"}),
            CGSize{8, 8});
        addSizeConstraints(*wide, 300, std::nullopt);
        addSection("Tag cloud",
                   column({captioned(cloud_, "Spacing 8 by 8"), swap,
                           row({captioned(tight, "Lines without a gap"), captioned(wide, "A tag wider than the cloud")},
                               24, NSLayoutAttribute::height)},
                          16));
        addSection("Inline pictures", makeInlineTexts());
    }

    // Static, so it can also run in the initialiser of cloud_, while the page is still being
    // constructed.
    static NSViews firstTags() {
        return tags({"Trojan", "Ransomware", "Phishing", "Keylogger", "Cryptominer", "Browser hijacker", "Rootkit",
                     "Worm", "Backdoor", "Exploit kit"});
    }

    static Ref<NSView> makeInlineTexts() {
        const BRXFontSettings body(BRXBrandFont::body2, BRXThemeColorBase::background);
        const auto badge = [&](std::string text, const NSColor& color) {
            auto attributes = BRXFontSettings(BRXBrandFont::caption, brx::on(BRXThemeColorBase::accent)).attributes();
            // The attribute just notes the colour for this range; it takes effect when
            // replacingCustomAttributes goes over the finished text below.
            attributes.custom.emplace(std::string(attributedStringKeys::badgeBackground), color);
            return NSAttributedString(std::move(text), attributes);
        };
        // A picture needs a character to carry its attribute, so the text is a single space. The
        // image is set to 16 to sit among words of the body font.
        const auto icon = [&](const BRXVectorImage& image) {
            auto attributes = body.attributes();
            attributes.custom.emplace(std::string(attributedStringKeys::vectorImage), image.withSize(16));
            return NSAttributedString(" ", attributes);
        };
        NSAttributedString threats("Threats found ", body.attributes());
        threats.append(badge("3", brx::critical()));
        threats.append(NSAttributedString("   Quarantined ", body.attributes()));
        threats.append(badge("12", brx::accent()));
        threats.append(NSAttributedString("   Updates ", body.attributes()));
        threats.append(badge("New", brx::success()));

        NSAttributedString tip("Click ", body.attributes());
        tip.append(icon(vectorImages::ic_24_settings()));
        tip.append(NSAttributedString(" to change when scans run, or ", body.attributes()));
        tip.append(icon(vectorImages::ic_24_time()));
        tip.append(NSAttributedString(" to plan one.", body.attributes()));

        NSViews labels;
        for (const auto& text : {threats, tip}) {
            const auto label = BRXTextField::makeLabel("", body);
            // The custom attributes are replaced before the label gets the text, since the label
            // itself is told nothing of the operator.
            label->setAttributedStringValue(replacingCustomAttributes(text, ORVCustomAttributeOperator()));
            labels.emplace_back(label);
        }
        return column(labels, 16);
    }

    // Starts with the set that a true showsFirst_ stands for. The two initial values must agree,
    // or the first press would show the same tags again.
    Ref<RVOWrappableStackView> cloud_ = make<RVOWrappableStackView>(firstTags(), CGSize{8, 8});
    bool showsFirst_ = true;
};

const PageRegistration<TagsPage> registration("controls/tags");

} // namespace
} // namespace orvane::gallery
