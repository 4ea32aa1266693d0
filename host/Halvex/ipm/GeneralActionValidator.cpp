/*
 * Turns a message's call to action into a typed action, chosen by the action's name, and gives
 * none for what it can't use.
 */
#include "host/Halvex/ipm/GeneralActionValidator.h"

namespace orvane::GeneralActionValidator {

std::optional<GeneralActionProtocol> parse(const MetadataProtocol& content, SharedServicesProtocol&,
                                           IPMLogger& logger) {
    const IPMCallToAction callToAction = content.callToAction();
    if (callToAction.action == "navigate") {
        // A missing target and an empty one are refused alike, so a `NavigateAction` made here has
        // a target with text in it.
        const auto target = callToAction.parameters.find("target");
        if (target != callToAction.parameters.end() && !target->second.empty())
            return NavigateAction{target->second};
        logger.warning([] { return "Navigation without a target"; }, __func__);
        return std::nullopt;
    }
    if (callToAction.action == "interstitial")
        return InterstitialAction{callToAction.parameters};
    // A message with no action at all also gives none, but without a warning.
    if (!callToAction.action.empty())
        logger.warning([action = callToAction.action] { return "Unknown action " + action; }, __func__);
    return std::nullopt;
}

} // namespace orvane::GeneralActionValidator
