#pragma once

#include <cstdint>

namespace orvane {

/// Names a frame of whichever asset a view has.
struct AIFrameIndex {
    enum class Kind { exact, first, last, current };

    static constexpr AIFrameIndex exact(std::int64_t number) { return {Kind::exact, number}; }
    static const AIFrameIndex first, last, current;

    Kind kind = Kind::first;
    std::int64_t number = 0;

    bool operator==(const AIFrameIndex&) const = default;
};

inline constexpr AIFrameIndex AIFrameIndex::first{Kind::first};
inline constexpr AIFrameIndex AIFrameIndex::last{Kind::last};
inline constexpr AIFrameIndex AIFrameIndex::current{Kind::current};

/// The whole part of `position` as one of `frameCount` frames. 0 without frames, or if it is not a number.
constexpr std::int64_t limitedFrameIndex(double position, std::int64_t frameCount) {
    if (frameCount < 1 || !(position > 0))
        return 0;
    return position < static_cast<double>(frameCount) ? static_cast<std::int64_t>(position) : frameCount - 1;
}

} // namespace orvane
