#pragma once

#include "platform/graphics/text/NSParagraphStyle.h"
#include "platform/views/NSStackView.h"

namespace orvane {

/// The side on which reading starts, the middle, or the side on which it ends.
enum class HorizontalAlignment { natural, center, invertedNatural };

NSLayoutAttribute viewAlignment(HorizontalAlignment alignment);
/// For `invertedNatural` it depends on the application's layout direction at the time of the call.
NSTextAlignment textAlignment(HorizontalAlignment alignment);
NSStackViewGravity stackGravity(HorizontalAlignment alignment);

namespace textAlignments {

/// Right, or left while the application's layout is right-to-left.
NSTextAlignment invertedNatural();

} // namespace textAlignments

} // namespace orvane
