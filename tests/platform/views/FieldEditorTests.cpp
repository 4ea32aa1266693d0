#include "platform/graphics/text/TextLayout.h"
#include "platform/views/NSPasteboard.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/UITest.h"

namespace orvane {
namespace {

/// A field at the top of a long document, being edited, with all of its text selected.
class EditedField : public UITest {
protected:
    EditedField() {
        const auto document = make<NSView>(CGRect{0, 0, 400, 2000});
        field->setFrame({20, 1900, 300, 20});
        field->setStringValue("          ");
        document->addSubview(field);
        scrollView->setDocumentView(document);
        show(scrollView, {400, 300}).makeFirstResponder(field.get());
    }

    Ref<NSScrollView> scrollView = make<NSScrollView>();
    Ref<NSTextField> field = make<NSTextField>();
};

TEST_F(EditedField, StaysUnderAToolTip) {
    const auto anchor = make<NSView>(CGRect{0, 1960, 10, 10});
    field->superview()->addSubview(anchor);
    const auto tip = make<NSWindow>(CGSize{200, 100});
    const auto background = rgba(NSColor::controlBackground());
    ASSERT_NE(pixel(*field, {10, 10}), rgba(NSColor::windowBackground()));

    window().showPopUp(tip, *anchor, {.behavior = PopUpOptions::Behavior::toolTip});
    EXPECT_EQ(pixel(*field, {10, 10}), background);
    type("a");
    EXPECT_EQ(field->stringValue(), "a");
}

TEST_F(EditedField, StepsAsideForASheetAndThenCarriesOn) {
    type("Ho");
    const auto sheet = make<NSWindow>(CGSize{100, 100});
    window().beginSheet(sheet);
    type("x");
    sheet->close();
    type("me");
    EXPECT_EQ(field->stringValue(), "Home");
}

TEST_F(EditedField, ComesBackIntoViewWhenTypedIn) {
    scroll(*scrollView, 600);
    ASSERT_TRUE(field->visibleRect().isEmpty());
    type("Home");
    EXPECT_EQ(field->stringValue(), "Home");
    EXPECT_EQ(field->visibleRect(), field->bounds());
}

/// What the editor draws is not shaped again for each key, however long the text: the field measures a line by its
/// fonts, and shapes its text only to draw it itself, once the editing has ended.
using LongField = UITest;

TEST_F(LongField, TypingAfterALongPasteShapesNothing) {
    const auto content = make<NSView>();
    const auto field = make<NSTextField>();
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(field);
    NSLayoutConstraint::activate({
        field->topAnchor() == content->topAnchor() + 20,
        field->leadingAnchor() == content->leadingAnchor() + 20,
        field->trailingAnchor() == content->trailingAnchor() - 20,
    });
    show(content, {400, 100}).makeFirstResponder(field.get());
    const CGRect frame = field->frame();

    std::string pasted;
    while (pasted.size() < 200'000)
        pasted += "attachment \u202Eexe.pdf\u202C \u05E9\u05DC\u05D5\u05DD 42, ";
    NSPasteboard::general().setString(pasted);
    pressShortcut('v');
    const std::size_t shapedBefore = TextLayout::shapingCount();
    type("abc");
    press(NSEvent::Key::backspace);
    EXPECT_EQ(TextLayout::shapingCount() - shapedBefore, 0);
    EXPECT_EQ(field->stringValue(), pasted + "ab");
    EXPECT_EQ(field->frame(), frame);

    window().makeFirstResponder(nullptr);
    pixel(*field, {5, 5}); // It draws its text itself again.
    EXPECT_EQ(TextLayout::shapingCount() - shapedBefore, 1);
}

} // namespace
} // namespace orvane
