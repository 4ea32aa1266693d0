#pragma once

#include "platform/views/text/NSTextField.h"

namespace orvane {

/// Lets the field's text wrap between words.
inline void setMultilined(NSTextField& field) {
    field.setLineBreakMode(NSLineBreakMode::byWordWrapping);
    field.setUsesSingleLineMode(false);
}

} // namespace orvane
