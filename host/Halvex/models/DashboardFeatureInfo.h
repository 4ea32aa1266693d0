#pragma once

#include "host/Halvex/navigation/ViewControllerSetupContext.h"
#include "platform/views/NSViewController.h"

namespace orvane {

/// What the host's dashboard asks of each product feature that it lists.
class DashboardFeatureInfo {
public:
    virtual ~DashboardFeatureInfo() = default;

    /// The controller of the feature's entry in the sidebar, made for `parentContext`.
    virtual Ref<NSViewController> createSectionController(const ViewControllerSetupContext& parentContext) = 0;
};

} // namespace orvane
