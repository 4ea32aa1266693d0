#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"

// How the scanning layouts show what is being scanned.

namespace orvane {

/// Shows `text`, or `alternative` when there is one and the label is narrower than `text` on one line in the
/// regular font of the label's size. The label's bounds count as they are now, before any layout to come.
BRXTextField& fitActivityText(BRXTextField& label, const std::string& text,
                              const std::optional<std::string>& alternative);

/// The first component, then "/.../.../", then the last: "/.../.../report.pdf", "Projects/.../.../report.pdf". None
/// for a path of fewer than two components.
std::optional<std::string> abbreviatedActivityPath(std::string_view path);

} // namespace orvane
