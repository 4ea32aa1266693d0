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

} // namespace
} // namespace orvane
