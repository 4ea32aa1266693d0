#pragma once

// A stage with the sample host, for the components that need a host to be made.

#include "examples/gallery/samples/host/SampleBrands.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "fuzz/ShownText.h"

namespace orvane::fuzzing {

/// Derive a fuzzer's fixture from it: its members are made after these, in the host's look.
struct HostedStage {
    // First, as the host does at start-up, so that every view made after it is made in its look.
    bool isBranded = (gallery::setupBrand(BRXBrand::brenva), true);
    Stage stage;
    Ref<gallery::SampleHost> host = make<gallery::SampleHost>();
};

} // namespace orvane::fuzzing
