#pragma once

#include "AnimatedImage/AIAsset.h"

/// An asset from each kind of source, each 128 points square.
namespace orvane::gallery::sampleAnimations {

/// A shield that fills, from the directory in the library's bundle.
Ref<AIAsset> protection();
/// Signal arcs that light up in turn, from a list of images.
Ref<AIAsset> signal();
/// A radar sweep, drawn on a background queue as its frames are asked for.
Ref<AIAsset> radar();

} // namespace orvane::gallery::sampleAnimations
