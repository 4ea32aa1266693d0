#pragma once

#include <cstdint>

namespace orvane {

/// How often an animation plays.
struct AIRepeatMode {
    enum class Kind { count, once, indefinetly };

    /// So many times in all.
    static constexpr AIRepeatMode count(std::int64_t times) { return {Kind::count, times}; }
    static const AIRepeatMode once;
    /// Until it is stopped.
    static const AIRepeatMode indefinetly;

    Kind kind = Kind::once;
    std::int64_t times = 1;

    /// Whether it is over after so many complete passes, with the present one at its end or not.
    constexpr bool isFinished(std::int64_t repeatCount, bool isAtEndOfPass) const {
        return kind != Kind::indefinetly && repeatCount + (isAtEndOfPass ? 1 : 0) >= times;
    }

    bool operator==(const AIRepeatMode&) const = default;
};

inline constexpr AIRepeatMode AIRepeatMode::once{Kind::once};
inline constexpr AIRepeatMode AIRepeatMode::indefinetly{Kind::indefinetly};

} // namespace orvane
