#pragma once

#include "Orvane/artwork/VectorDrawing.h"

/// The drawing handlers of the scan pictures, all for a canvas of 264 by 200 but the lens.
///
/// An overlay is a solid drawing of what is being scanned. Its base has the same outline in dashes, with icons of the
/// contents, so that a lens which shows the base through the overlay seems to look inside.
namespace orvane::drawings {

VectorDrawing laptopOverlay();
VectorDrawing advancedBase();
VectorDrawing deepBase();
VectorDrawing performanceBase();

VectorDrawing driveOverlay();
VectorDrawing driveBase();

VectorDrawing targetedOverlay();
VectorDrawing targetedBase();

VectorDrawing definitionsOverlay();
VectorDrawing definitionsBase();

VectorDrawing imageLens();

} // namespace orvane::drawings
