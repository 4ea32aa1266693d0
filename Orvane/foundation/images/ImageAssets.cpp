/*
 * Translates between picture cases and their names, and loads the pictures from this bundle
 * through the kit's resource manager. A case's number is its index in the name table of its type,
 * so a case and its name must be added, moved or removed together.
 */
#include "Orvane/foundation/images/ImageAssets.h"

#include "Orvane/foundation/ThisBundle.h"
#include "host/BrenvaUIKit/images/BRXResourceManager.h"
#include "platform/core/text/Strings.h"

#include <algorithm>
#include <span>

namespace orvane {
namespace {

// Both in the order of the cases.
constexpr std::string_view setupWizardNames[] = {
    "il_auth_dialog",
    "il_auth_dialog_ventura",
    "il_dns_dialog",
    "il_firewall",
    "il_full_disc_access",
    "il_full_disc_access_2",
    "il_full_disc_access_2_ventura",
    "il_full_disc_access_ventura",
    "il_login_items",
    "il_network_extensions_sequoia",
    "il_privacy_focus",
    "il_privacy_general",
    "il_privacy_general_ventura",
    "il_privacy_location",
};
constexpr std::string_view sharedImageNames[] = {"il_m_clear", "faxon"};

// The inverse of rawValue: the position of the name becomes the case, so "il_firewall", at index
// 3, gives ilFirewall. The match is exact, and an unknown name gives nullopt.
template <class Asset>
std::optional<Asset> assetNamed(std::string_view name, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Asset>(found - names.begin()));
}

Ref<NSImage> imageNamed(std::string_view name) {
    return BRXResourceManager::sharedManager().image(name, ThisBundle());
}

} // namespace

std::string_view rawValue(SetupWizardAssets asset) {
    return setupWizardNames[static_cast<int>(asset)];
}

std::string_view rawValue(SharedImageAssets asset) {
    // notificationBackground has the same number as ilMClear, 0, so it gives "il_m_clear" and
    // needs no entry of its own.
    return sharedImageNames[static_cast<int>(asset)];
}

std::optional<SetupWizardAssets> setupWizardAsset(std::string_view rawValue) {
    return assetNamed<SetupWizardAssets>(rawValue, setupWizardNames);
}

std::optional<SharedImageAssets> sharedImageAsset(std::string_view rawValue) {
    return assetNamed<SharedImageAssets>(rawValue, sharedImageNames);
}

Ref<NSImage> image(SetupWizardAssets asset) {
    return imageNamed(rawValue(asset));
}

Ref<NSImage> image(SharedImageAssets asset) {
    return imageNamed(rawValue(asset));
}

Ref<NSImage> illustrationImage(std::string_view name) {
    auto pieces = split(name, '-');
    // Empty pieces do not count as words, so "big-cat" and "big--cat" both load "illu_m_cat",
    // while "cat" and "big-fat-cat" give null.
    std::erase(pieces, "");
    return pieces.size() == 2 ? imageNamed("illu_m_" + pieces[1]) : nullptr;
}

} // namespace orvane
