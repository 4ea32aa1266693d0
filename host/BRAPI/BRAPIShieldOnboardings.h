#pragma once

namespace orvane {

/// A set-up step that the user still has to complete before a protection component can work.
enum class BRAPIShieldOnboardings {
    kernelExtensionsBlocked,
    systemExtensionsBlocked,
    shieldExtensionBlocked,
    fullDiskAccessMissing,
    certificatesMissing,
};

} // namespace orvane
