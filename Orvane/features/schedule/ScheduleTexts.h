#pragma once

#include "Orvane/foundation/texts/LocalizedText.h"

/// The texts of a scan task's schedule: its editor, its sheet and the task list; those that other screens show too are
/// in `SharedTexts`. A comment on a text is a note for translators.
namespace orvane::ScheduleTexts {

// Frequency of scheduled scan

inline constexpr LocalizedText startTypeOnce{"customscan_createSheet_startType_once", "Once"};
inline constexpr LocalizedText startTypeDaily{"customscan_createSheet_startType_daily", "Daily"};
inline constexpr LocalizedText startTypeWeekly{"customscan_createSheet_startType_weekly", "Weekly"};
inline constexpr LocalizedText startTypeMonthly{"customscan_createSheet_startType_monthly", "Monthly"};
inline constexpr LocalizedText startTypeNever{"customscan_createSheet_startType_never", "Run manually"};

// The rows of the editor

inline constexpr LocalizedText dayOfWeek{"customscan_createSheet_dayOfWeek", "Day of the week"};
inline constexpr LocalizedText dayOfMonth{"customscan_createSheet_dayOfMonth", "Day of the month"};
inline constexpr LocalizedText startTimeLabel{"customscan_createSheet_startTimeLabel", "Start time"};
inline constexpr LocalizedText dateOfScan{"customscan_createSheet_dateOfScan", "Date"};

// The task list

/// 1 - date, 2 - time
inline constexpr LocalizedText scheduleOnce{"customscan_listrow_scheduleOnce", "Once on %1$@ at %2$@"};
/// e.g. Daily at 12:45 PM
inline constexpr LocalizedText scheduleDaily{"customscan_listrow_scheduleDaily", "Daily at %@"};
/// e.g. Weekly on Tuesday at 12:45 PM
inline constexpr LocalizedText scheduleWeekly{"customscan_listrow_scheduleWeekly", "Weekly on %1$@ at %2$@"};
/// e.g. Monthly ever 21st at 12:45 PM
inline constexpr LocalizedText scheduleMonthly{"customscan_listrow_scheduleMonthly", "Monthly %1$@ at %2$@"};
inline constexpr LocalizedText nextRunMoreThanOneMonth{"customscan_listrow_nextRun_moreThanOneMonth",
                                                       "In more than one month"};
inline constexpr LocalizedText nextRunInOneMonth{"customscan_listrow_nextRun_inOneMonth", "In one month"};
/// The wording comes from the string tables, by the number of weeks.
inline constexpr LocalizedText nextRunInWeeks{"customscan_listrow_nextRun_inXWeeks", "PLURAL_TEXT"};
/// 1 - is relative time information (e.g. In 5 minutes
inline constexpr LocalizedText nextRunRelative{"customscan_listrow_nextRun_relative_format", "In %@"};

// The menu of a task row

inline constexpr LocalizedText menuRun{"scheduled_task_menu_option_run", "Run scan"};
inline constexpr LocalizedText menuCancel{"scheduled_task_menu_option_cancel", "Cancel scan"};
inline constexpr LocalizedText menuEdit{"scheduled_task_menu_option_edit", "Edit scan"};
inline constexpr LocalizedText menuRemove{"custom_scans_delete_action_title", "Remove scan"};
inline constexpr LocalizedText menuShowProgress{"scheduled_task_menu_option_show_scan", "Show scan"};
inline constexpr LocalizedText menuLastResult{"scheduled_task_menu_option_last_result", "See last results"};

} // namespace orvane::ScheduleTexts
