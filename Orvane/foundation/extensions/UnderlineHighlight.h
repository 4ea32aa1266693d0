#pragma once

#include "platform/graphics/NSColor.h"

namespace orvane {

/// The mood of the highlighted words of a title.
enum class UnderlineHighlight { positive, neutral, negative };

NSColor color(UnderlineHighlight highlight);

} // namespace orvane
