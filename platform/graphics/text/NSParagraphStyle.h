#pragma once

#include "platform/graphics/Geometry.h"

namespace orvane {

/// Natural follows the layout direction of the interface.
enum class NSTextAlignment { left, center, right, justified, natural };

/// The last four keep each paragraph on one line.
enum class NSLineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle,
};

/// How a text is set in lines.
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    /// Extra room between lines.
    CGFloat lineSpacing = 0;
    /// A lower line is centred in this height.
    CGFloat minimumLineHeight = 0;

    bool wraps() const { return lineBreakMode <= NSLineBreakMode::byCharWrapping; }
    bool operator==(const NSParagraphStyle&) const = default;
};

} // namespace orvane
