/*
 * Shows what text fields and labels can do: editing, selection, wrapping, truncation and mixed
 * styles. The sections are independent, and nearly all of them are built by static functions from
 * fixed samples. The one field that can be edited belongs to the page, because its change handler
 * reads it and the screenshot fills it in.
 */
#include "UIToolKit/Constraints.h"
#include "examples/gallery/pages/platform/SampleField.h"
#include "examples/gallery/pages/platform/Shapes.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

class TextPage final : public CataloguePage {
public:
    TextPage()
        : CataloguePage(
              "Text", "Labels wrap, truncate and mix styles and scripts. Fields edit with the desktop's own editor.") {}

    // Stands in for typing. The handler is called by hand to bring the echo beside the field up to
    // date. It is set while the view loads, and the field must be in a window to take the focus,
    // so the page has to be loaded and shown by now.
    void prepareForScreenshot() override {
        field_->setStringValue("Home network");
        field_->onChange();
        field_->window()->makeFirstResponder(field_.get());
    }

private:
    void viewDidLoad() override {
        addSection("Editing", makeEditing());
        addSection("Selecting", makeSelectable());
        addSection("Wrapping and alignment", makeParagraphs(), Sizing::fullWidth);
        addSection("Truncation", makeTruncation());
        addSection("Runs, baselines and scripts", makeRuns());
    }

    Ref<NSView> makeEditing() {
        const auto echo = note("Nothing typed yet");
        field_->setPlaceholderString("Network name");
        // The page owns the field and the field owns this handler, so the handler holds the page
        // weakly. The echo is a separate label and can be held outright.
        field_->onChange = weakly(this, [this, echo] { echo->setStringValue("You typed: " + field_->stringValue()); });
        addSizeConstraints(*field_, 280, std::nullopt);
        return row({field_, echo});
    }

    static Ref<NSView> makeSelectable() {
        NSViews labels;
        // The second text puts a Hebrew file name inside an English sentence and runs over two
        // lines, so a selection can cross both a change of direction and a line break.
        for (const char* text :
             {"Error 2F41", "The file דוח שנתי.pdf could not be opened.\nDrag over this text to copy it."}) {
            const auto label = NSTextField::makeLabel(text);
            label->setSelectable(true);
            labels.emplace_back(label);
        }
        return row(labels, 32, NSLayoutAttribute::top);
    }

    static Ref<NSView> makeParagraphs() {
        NSViews paragraphs;
        for (const auto alignment : {NSTextAlignment::natural, NSTextAlignment::center, NSTextAlignment::right}) {
            const auto label = NSTextField::makeLabel(
                "Files are checked as they are opened, so threats are stopped before they can do any harm.");
            label->setParagraphStyle({.alignment = alignment, .minimumLineHeight = 20});
            // A label would otherwise insist on the width of its whole text. At low priority it
            // lets itself be squeezed to its column, and wraps there.
            label->setContentCompressionResistancePriority(NSLayoutPriority::defaultLow,
                                                           NSUserInterfaceLayoutOrientation::horizontal);
            paragraphs.emplace_back(label);
        }
        const auto columns = row(paragraphs, 32, NSLayoutAttribute::top);
        // Equal columns give the three alignments the same width, so they can be compared line by
        // line.
        columns->setDistribution(NSStackViewDistribution::fillEqually);
        return columns;
    }

    static Ref<NSView> makeTruncation() {
        using enum NSLineBreakMode;
        NSViews samples;
        // The first entry is spelled out as a pair to give the list its type, which the bare
        // braces after it then take on.
        for (const auto& [mode, name] : {std::pair(byTruncatingHead, "Head"),
                                         {byTruncatingMiddle, "Middle"},
                                         {byTruncatingTail, "Tail"},
                                         {byWordWrapping, "Two lines"}}) {
            const auto label =
                NSTextField::makeLabel("/home/robin/Documents/Projects/Annual report/Drafts/figures-final.ods");
            label->setLineBreakMode(mode);
            label->setMaximumNumberOfLines(2);
            // The path is far longer than 170 points, so there is always something to cut or wrap.
            addSizeConstraints(*label, 170, std::nullopt);
            samples.emplace_back(column({note(name), label}, 4));
        }
        return row(samples, 24, NSLayoutAttribute::top);
    }

    static Ref<NSView> makeRuns() {
        // The dot is drawn by a function instead of being loaded, and fills its 12 by 12 image.
        const auto dot = make<NSImage>(CGSize{12, 12}, [](CGContext& context, const CGRect& rect) {
            context.fill(CGPath::ellipse(rect), shapes::accent());
        });
        // The runs are joined exactly as they are, so the spaces between words have to be part of
        // them. The dot gets a space on both sides in the same way.
        NSAttributedString text("The last scan found ");
        text.append({"3 threats", {.font = NSFont{13, NSFont::Weight::bold}}});
        text.append(NSAttributedString(" "));
        text.append(NSAttributedString(NSTextAttachment{dot, -1}));
        text.append(NSAttributedString(" and moved them to "));
        text.append({"quarantine", {.foregroundColor = brx::accent(), .underlineStyle = NSUnderlineStyle::single}});
        const auto styled = NSTextField::makeLabel({});
        styled->setAttributedStringValue(text);

        // The large number and the small words after it share a baseline; centred, they would seem
        // to stand on different lines. The last row sets Hebrew, Arabic and Cyrillic side by side,
        // with digits and a Latin word inside the text that runs from right to left.
        return column({
            styled,
            row({NSTextField::makeLabel("84", {32, NSFont::Weight::bold}), NSTextField::makeLabel("% scanned")}, 2,
                NSLayoutAttribute::firstBaseline),
            row({NSTextField::makeLabel("הסריקה הסתיימה: 3 קבצים"), NSTextField::makeLabel("اكتمل فحص VPN بنجاح"),
                 NSTextField::makeLabel("Проверка завершена")},
                32),
        });
    }

    // Made along with the page, before its view loads, so the sections and the screenshot work on
    // the same field.
    Ref<SampleField> field_ = make<SampleField>();
};

const PageRegistration<TextPage> registration("platform/text");

} // namespace
} // namespace orvane::gallery
