#pragma once

#include "platform/graphics/text/NSAttributedString.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace orvane {

class BRXStatefullTextField;

/// A detail row of plain text.
struct DetectionAlertDetailItem {
    std::string title;
    NSAttributedString text;
    std::optional<std::string> tooltip;
};

/// A detail row whose text is a link. The action gets the row's text field.
struct DetectionAlertDetailItemWithLink {
    std::string title;
    NSAttributedString text;
    std::function<void(BRXStatefullTextField& field)> action;
};

/// A detail row that shows how severe a detection is.
struct DetectionAlertDetailItemWithSeverity {
    std::string title;
    int severity = 0;
};

/// One detail row of an alert, of any kind.
using DetectionAlertDetailItemTypes =
    std::variant<DetectionAlertDetailItem, DetectionAlertDetailItemWithLink, DetectionAlertDetailItemWithSeverity>;

} // namespace orvane
