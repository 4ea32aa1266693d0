#pragma once

namespace orvane {

/// How often the host runs a task of its own, as its settings offer it.
enum class ScheduleFrequency { never, daily, weekly, monthly };

} // namespace orvane
