/*
 * Looks the name up in Orvane's bundle and loads what it finds, or gives null.
 */
#include "Orvane/animation/SharedAnimatedAsset.h"

#include "Orvane/foundation/ThisBundle.h"

namespace orvane {

Ref<AIAsset> SharedAnimatedAsset::load() const {
    const auto url = ThisBundle().urlForResource(value_, "anim");
    return url ? AIAsset::fromURL(*url) : nullptr;
}

} // namespace orvane
