#pragma once

#include "Orvane/artwork/VectorDrawing.h"

namespace orvane::vectorImages {

/// Arrows that point at nothing, for a list without results. 264 by 144.
BRXVectorImage emptyResultsImage();
/// The identity-protection product's icon, white on orange in every theme.
BRXVectorImage ic48FaxonColored();

} // namespace orvane::vectorImages

/// Their drawing handlers.
namespace orvane::drawings {

VectorDrawing emptyResultsImage();
VectorDrawing ic48FaxonColored();

} // namespace orvane::drawings
