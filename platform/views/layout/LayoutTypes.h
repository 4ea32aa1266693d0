#pragma once

namespace orvane {

enum class NSUserInterfaceLayoutOrientation { horizontal, vertical };
enum class NSUserInterfaceLayoutDirection { leftToRight, rightToLeft };

enum class NSLayoutAttribute { leading, trailing, centerX, width, top, bottom, centerY, firstBaseline, height };
enum class NSLayoutRelation { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };

constexpr NSUserInterfaceLayoutOrientation orientationOf(NSLayoutAttribute attribute) {
    return attribute <= NSLayoutAttribute::width ? NSUserInterfaceLayoutOrientation::horizontal
                                                 : NSUserInterfaceLayoutOrientation::vertical;
}

/// From 1 to 1000. Priorities are strictly ordered: one constraint at 251 beats any number at 250.
using LayoutPriority = float;

/// The named priorities. Higher modules add their own.
namespace NSLayoutPriority {

inline constexpr LayoutPriority required = 1000;
/// The most that content hugging and compression resistance count for, so that they never conflict.
inline constexpr LayoutPriority almostRequired = 999;
inline constexpr LayoutPriority defaultHigh = 750;
/// A window holds its size at this priority: weaker constraints yield to it, stronger ones resize it.
inline constexpr LayoutPriority windowSizeStayPut = 500;
inline constexpr LayoutPriority defaultLow = 250;

} // namespace NSLayoutPriority

} // namespace orvane
