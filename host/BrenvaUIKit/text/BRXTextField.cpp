/*
 * Styles text fields and builds labels; the class methods forward to the free functions, which
 * take any NSTextField.
 */
#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

void setupAsLabel(NSTextField& field) {
    field.setEditable(false);
    field.setTranslatesAutoresizingMaskIntoConstraints(false);
    field.setLineBreakMode(NSLineBreakMode::byTruncatingTail);
}

void apply(NSTextField& field, const BRXFontSettings& style) {
    field.setFont(style.font());
    field.setTextColor(style.color);
    field.setKern(style.spacing);
    // The new paragraph style is derived from the one the field already has.
    field.setParagraphStyle(style.paragraphStyle(field.paragraphStyle()));
}

BRXTextField::BRXTextField() {
    // Qualified because the member `apply`, which takes only a style, hides the free function
    // inside the class.
    orvane::apply(*this, {BRXBrandFont::body2, BRXThemeColorBase::background});
}

Ref<BRXTextField> BRXTextField::makeLabel(std::string text, const BRXFontSettings& style) {
    auto label = make<BRXTextField>();
    label->setupAsLabel();
    label->apply(style);
    label->setStringValue(std::move(text));
    return label;
}

} // namespace orvane
