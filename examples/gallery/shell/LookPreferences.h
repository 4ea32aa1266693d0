#pragma once

#include "Orvane/screens/preferences/PreferencesPanelInfo.h"

namespace orvane::gallery {

/// The gallery's own preferences: the look that the pages are shown in.
struct LookPreferences final : PreferencesPanelInfo {
    std::string title() const override { return "Preferences"; }
    BRXVectorImage icon() const override;
    std::string route() const override;
    BRXAccessibilityIdentifier accessibilityId() const override { return "gallery.preferences"; }
};

} // namespace orvane::gallery
