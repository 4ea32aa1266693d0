/*
 * Presents one message to the dashboard as a status. The identifier and the message info are fixed
 * at construction from the message's category, while the placement is compared on each request.
 * The references are kept for the card, which is made only on demand.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentStatusInfo.h"

#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentController.h"
#include "platform/core/Random.h"

#include <array>

namespace orvane {
namespace {

/// By the position of the category.
constexpr std::array<std::uint8_t, IPMContent::categoryCount> messageKinds = {
    1, 3, 3, 3, 3, 2, 3, 6, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 6, 2,
};

/// The messages placement of a status is the dashboard's second.
constexpr auto messagesPlacement = ProductFeatureStatusInfoPlacement::alerts;

} // namespace

// The identifier and the message info read the member content_, not the parameter, which has been
// moved from by then. This relies on content_ being declared before them.
IPMContentStatusInfo::IPMContentStatusInfo(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                                           Ref<MetadataProtocol> content, Ref<MetadataOperating> operator_,
                                           Ref<ExceptionSafeLogger> logger)
    : services_(std::move(services)), cache_(std::move(cache)), content_(std::move(content)),
      operator_(std::move(operator_)), logger_(std::move(logger)),
      identifier_(std::string(IPMContent::rawValue(content_->category())) + "." + Random::uuidString()),
      message_{messageKind(content_->category()), true, 1} {}

std::uint8_t IPMContentStatusInfo::messageKind(IPMContent::Categories category) {
    // The category's position is the index: position 5 gives 2 and position 7 gives 6. A position
    // past the table throws, and a category inserted in the middle shifts the kinds of those after
    // it.
    return messageKinds.at(static_cast<std::size_t>(category));
}

bool IPMContentStatusInfo::willCreateController(ProductFeatureStatusInfoPlacement placement) {
    if (placement == ProductFeatureStatusInfoPlacement::dashboard)
        return content_->placement() == IPMContentPlacement::dashboard;
    if (placement == messagesPlacement)
        return content_->placement() == IPMContentPlacement::messages;
    return false;
}

Ref<NSViewController> IPMContentStatusInfo::createController(ProductFeatureStatusInfoPlacement placement,
                                                             const ViewControllerSetupContext& withParentContext) {
    // Both the requested placement and the message's own must be the dashboard, so callers have to
    // be ready for null.
    if (placement != ProductFeatureStatusInfoPlacement::dashboard ||
        content_->placement() != IPMContentPlacement::dashboard)
        return nullptr;
    // The members are passed without being moved from, so a later call can make another card.
    return make<IPMDashboardContentController>(services_, cache_, withParentContext, content_, operator_, logger_);
}

} // namespace orvane
