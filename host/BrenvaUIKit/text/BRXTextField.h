#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/views/text/NSTextField.h"

namespace orvane {

/// Makes a field a label that is placed by constraints and cuts its lines short unless it is told to wrap.
void setupAsLabel(NSTextField& field);
/// Sets font, colour, alignment and spacing, for all text that has no attributes of its own.
void apply(NSTextField& field, const BRXFontSettings& style);

/// A text field in the theme's body text.
class BRXTextField : public NSTextField {
public:
    BRXTextField();

    /// A field that is set up as a label.
    static Ref<BRXTextField> makeLabel(std::string text, const BRXFontSettings& style);

    void setupAsLabel() { orvane::setupAsLabel(*this); }
    virtual void apply(const BRXFontSettings& style) { orvane::apply(*this, style); }
};

} // namespace orvane
