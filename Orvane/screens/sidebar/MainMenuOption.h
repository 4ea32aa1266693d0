#pragma once

#include "Orvane/screens/sidebar/LeftSidebarLayout.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/Halvex/navigation/MainMenuOptionIdentifier.h"

namespace orvane {

/// One entry of the sidebar's main menu, for the host to adopt.
class MainMenuOption {
public:
    virtual ~MainMenuOption() = default;

    virtual MainMenuOptionIdentifier identifier() const = 0;
    virtual std::string title() const = 0;
    virtual BRXVectorImage icon() const = 0;
    /// What a click opens.
    virtual std::string route() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;

    virtual void updateLayout(LeftSidebarLayout layout) = 0;
    /// Whether the route belongs to the entry.
    virtual bool ownsRoute(const std::string& route) const = 0;
    virtual void activate() = 0;
};

} // namespace orvane
