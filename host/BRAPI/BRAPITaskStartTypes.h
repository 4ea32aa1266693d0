#pragma once

namespace orvane {

/// How often a scheduled task starts.
enum class BRAPITaskStartTypes { once, daily, weekly, selectedDays, monthly, never };

} // namespace orvane
