#pragma once

#include "host/Halvex/ipm/IPMLogger.h"
#include "host/Halvex/ipm/MetadataProtocol.h"

#include <variant>

namespace orvane {

class SharedServicesProtocol;

/// Go to a screen of the product. The target is a route, which only the product's own navigation handlers take.
struct NavigateAction {
    std::string target;

    bool operator==(const NavigateAction&) const = default;
};

/// Show the interstitial message, with these parameters.
struct InterstitialAction {
    std::map<std::string, std::string> parameters;

    bool operator==(const InterstitialAction&) const = default;
};

using GeneralActionProtocol = std::variant<NavigateAction, InterstitialAction>;

/// Makes sense of a message's call to action.
namespace GeneralActionValidator {

/// None for an action that is unknown or incomplete, which is logged.
std::optional<GeneralActionProtocol> parse(const MetadataProtocol& content, SharedServicesProtocol& services,
                                           IPMLogger& logger);

} // namespace GeneralActionValidator

} // namespace orvane
