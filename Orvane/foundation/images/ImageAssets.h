#pragma once

#include "platform/graphics/NSImage.h"

namespace orvane {

/// The pictures of the permission and set-up steps. Where a step looks different from one version of the system to
/// another, the caller picks the case.
enum class SetupWizardAssets {
    ilAuthDialog,
    ilAuthDialogVentura,
    ilDnsDialog,
    ilFirewall,
    ilFullDiscAccess,
    ilFullDiscAccess2,
    ilFullDiscAccess2Ventura,
    ilFullDiscAccessVentura,
    ilLoginItems,
    ilNetworkExtensionsSequoia,
    ilPrivacyFocus,
    ilPrivacyGeneral,
    ilPrivacyGeneralVentura,
    ilPrivacyLocation,
};

enum class SharedImageAssets { ilMClear, faxon, notificationBackground = ilMClear };

/// The picture's name in the bundle.
std::string_view rawValue(SetupWizardAssets asset);
std::string_view rawValue(SharedImageAssets asset);
std::optional<SetupWizardAssets> setupWizardAsset(std::string_view rawValue);
std::optional<SharedImageAssets> sharedImageAsset(std::string_view rawValue);

/// Null when the bundle lacks it.
Ref<NSImage> image(SetupWizardAssets asset);
Ref<NSImage> image(SharedImageAssets asset);

/// The picture for a message's illustration name, which is two words and a dash; the second word counts. The name may
/// come from outside. Null for any other name, and when the bundle has no such picture.
Ref<NSImage> illustrationImage(std::string_view name);

} // namespace orvane
