#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"

// What the detail views of the event log share.

namespace orvane {

/// The row of a header label and its content, 36 points in from the leading edge, that path and severity details share.
void layoutDetailRow(NSView& view, Ref<NSView> headerLabel, Ref<NSView> content);

/// A wrapping label in the detail rows' style, in the given brand font at primary opacity.
Ref<BRXTextField> makeDetailHeaderLabel(BRXBrandFont font);

} // namespace orvane
