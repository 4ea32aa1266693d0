#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"

/// The pictures of the lens animation, which are not meant for hosts. The animation builds the other overlays itself,
/// from their drawings.
namespace orvane::vectorImages {

/// A 264 by 200 image with one colour for the outline and an equal one for the contents.
BRXVectorImage makeScanBaseImage(std::string name, BRXVectorImage::DrawingHandler drawingHandler);

BRXVectorImage advancedBase();
BRXVectorImage deepBase();
BRXVectorImage performanceBase();
BRXVectorImage driveBase();
BRXVectorImage targetedBase();
BRXVectorImage definitionsBase();

/// Lies over the advanced, the deep and the performance base.
BRXVectorImage laptopOverlay();
/// A magnifying glass of 48 points. The glass has its centre at (21, 27) and a radius of 14.
BRXVectorImage imageLens();

} // namespace orvane::vectorImages
