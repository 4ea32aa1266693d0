#pragma once

#include "examples/gallery/samples/host/SampleNetworks.h"
#include "platform/views/NSStackView.h"

#include <functional>

namespace orvane::gallery {

/// Three radio buttons: the host answers at once, slowly, or with an error.
Ref<NSStackView> makeOutcomeChoice(const std::function<void(SampleOutcome)>& choose);

} // namespace orvane::gallery
