#pragma once

namespace orvane {

/// A fault that keeps a protection component from working.
enum class BRAPIShieldErrors { general, driver, shieldFailedToStart, shieldStoppedWorking };

} // namespace orvane
