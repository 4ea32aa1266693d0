#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// The gaps of an empty-state column.
struct VStackContentViewStyle {
    /// Between the title and the subtitle, when there are both.
    CGFloat titleStackSpacing;
    /// Between all other neighbours.
    CGFloat spacing;
    /// Between the buttons.
    CGFloat buttonSpacing;

    static const VStackContentViewStyle defaultAllCleanStyle;
    static const VStackContentViewStyle defaultNothingToDoStyle;

    bool operator==(const VStackContentViewStyle&) const = default;
};

inline constexpr VStackContentViewStyle VStackContentViewStyle::defaultAllCleanStyle{
    .titleStackSpacing = 8, .spacing = 20, .buttonSpacing = 8};
inline constexpr VStackContentViewStyle VStackContentViewStyle::defaultNothingToDoStyle{
    .titleStackSpacing = 2, .spacing = 24, .buttonSpacing = 8};

} // namespace orvane
