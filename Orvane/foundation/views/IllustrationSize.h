#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// The fixed sizes of illustrations.
enum class IllustrationSize { small, medium, large };

CGSize size(IllustrationSize illuSize);
/// Adds a width and a height constraint.
void setIlluSize(NSView& view, IllustrationSize illuSize);

} // namespace orvane
