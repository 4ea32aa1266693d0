#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"

#include <concepts>

namespace orvane {

/// Describes one panel of the preferences window. The host adopts it once a panel, in a type that can be made without
/// arguments, so that the panel's sidebar entry can make its own.
class PreferencesPanelInfo {
public:
    virtual ~PreferencesPanelInfo() = default;

    /// Shown in the big layout.
    virtual std::string title() const = 0;
    virtual BRXVectorImage icon() const = 0;
    /// Opens the panel.
    virtual std::string route() const = 0;
    virtual BRXAccessibilityIdentifier accessibilityId() const = 0;
    /// The routes for which the panel's entry is the current one. By default its own route alone.
    virtual std::vector<std::string> validRoutes() const { return {route()}; }
};

template <class Info>
concept PreferencesPanel =
    std::derived_from<Info, PreferencesPanelInfo> && std::default_initializable<Info> && std::copy_constructible<Info>;

} // namespace orvane
