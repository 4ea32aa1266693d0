#pragma once

namespace orvane {

/// The screen changes that the host names for its navigators. A navigator turns one into the animation it runs.
enum class Transition {
    /// Between the panels of the preferences window, which takes the size of each.
    preferences,
};

} // namespace orvane
