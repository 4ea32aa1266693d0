#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// What a screen reader says of composite controls.
namespace orvane::AccessibilityTexts {

inline constexpr LocalizedText Expand{"expand", "Expand"};
inline constexpr LocalizedText Collapse{"collapse", "Collapse"};
inline constexpr LocalizedText SelectItem{"select_item_title", "Select item"};
inline constexpr LocalizedText ExpandCategory{"expand_category", "Expand category"};
inline constexpr LocalizedText CollapseCategory{"collapse_category", "Collapse category"};
inline constexpr LocalizedText SelectableRow{"selectable_row",
                                             "Selectable table row. Possible to select with checkbox inside this row."};
inline constexpr LocalizedText SelectableExpandableRow{
    "selectable_expandable_row",
    "Selectable expandable row. Possible to select with checkbox and expand with button in last column."};
inline constexpr LocalizedText FeatureToggleButton{"toggle_btn", "Press to enable or disable feature."};
inline constexpr LocalizedText SectionSelector{"section_selector", "Menu. Select displayed section."};
inline constexpr LocalizedText Previous{"previous_item", "Previous"};
inline constexpr LocalizedText Preview{"preview", "Preview"};
inline constexpr LocalizedText OpenInFinder{"open_in_finder", "Open in Finder"};
inline constexpr LocalizedText Notification{"primary_card_accessibility_name", "Notification"};
inline constexpr LocalizedText AlertNotification{"alert_card_accessibility_name", "Alert Notification"};
inline constexpr LocalizedText WarningNotification{"warning_card_accessibility_name", "Warning Notification"};
inline constexpr LocalizedText SuccessNotification{"succeess_card_accessibility_name", "Success Notification"};
inline constexpr LocalizedText ActionFinished{"acc_action_finished", "Action finished"};
inline constexpr LocalizedText ActionInProgress{"acc_performing_action", "Performing action"};
/// What a badge or a status mark tells, beside the name of what carries it. The red dot on a feature's entry needs
/// attention too.
inline constexpr LocalizedText SeveritySuccess{"severity_success", "Success"};
inline constexpr LocalizedText SeverityInfo{"severity_info", "Information"};
inline constexpr LocalizedText NeedsAttention{"needs_attention", "Needs attention"};
inline constexpr LocalizedText SeverityWarning{"severity_warning", "Warning"};
inline constexpr LocalizedText SeverityCritical{"severity_critical", "Critical"};
/// The name of a ring or dial that shows how far a scan has got.
inline constexpr LocalizedText ScanProgress{"scan_progress", "Scan progress"};
/// The name of a meter of how grave a detection is.
inline constexpr LocalizedText Severity{"severity_meter", "Severity"};
/// The lowest value, the highest and the last of an area chart.
inline constexpr LocalizedText ChartRangeFormat{"chart_range_format", "From %@ to %@, latest %@"};
/// The values of a column chart, in order.
inline constexpr LocalizedText ChartColumnsFormat{"chart_columns_format", "Columns: %@"};
/// The series above the middle of a mirrored chart, and the one below.
inline constexpr LocalizedText ChartMirroredFormat{"chart_mirrored_format", "Above: %@. Below: %@"};

} // namespace orvane::AccessibilityTexts
