/*
 * Sorts the messages of its categories into storage that the dashboard reads. A pass runs from
 * processingWillBegin through process for each message to processingDidEnd, and fills a private
 * storage that readers don't see until the end. validate answers separately whether a message may
 * show; process doesn't call it.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMDashboardContentValidator.h"

#include "Orvane/Implementation/IPMDashboardMessages/IPMContentStatusInfo.h"
#include "host/Halvex/ipm/IPMContentLoggerAdaptor.h"

#include <algorithm>

namespace orvane {

IPMDashboardContentValidator::IPMDashboardContentValidator(Ref<SharedServicesProtocol> services,
                                                           Ref<DataStorageAccessProtocol> cache,
                                                           Ref<ExceptionSafeLogger> logger, Settings settings)
    : services_(std::move(services)), cache_(std::move(cache)), logger_(std::move(logger)),
      categories_(std::move(settings.categories)), preDisplayValidators_(std::move(settings.preDisplayValidators)),
      postDisplayValidatorFactory_(std::move(settings.postDisplayValidatorFactory)) {
    // Checked here because process uses the factory without a test.
    if (!postDisplayValidatorFactory_)
        fatalError("The dashboard's messages need a factory of post-display validators");
}

bool IPMDashboardContentValidator::owns(const MetadataProtocol& content) const {
    return std::ranges::find(categories_, content.category()) != categories_.end();
}

// Nullopt means the category belongs to someone else, false that the message is refused, true that
// it may show.
std::optional<bool> IPMDashboardContentValidator::validate(const MetadataProtocol& content) {
    if (!owns(content))
        return std::nullopt;
    if (content.placement() == IPMContentPlacement::messages)
        return false;
    // Stops at the first refusal. With no validators the answer is true.
    return std::ranges::all_of(preDisplayValidators_, [&](const Ref<PreDisplayValidator>& validator) {
        return validator->isValid(content, *make<IPMContentLoggerAdaptor>(logger_));
    });
}

void IPMDashboardContentValidator::processingWillBegin(IPMContentPlacement) {
    // Starts empty for any placement, so passes must not overlap: a second start drops what the
    // first has collected.
    privateStorage_ = make<IPMDisplayableContentStorage>();
}

bool IPMDashboardContentValidator::process(Ref<MetadataProtocol> content, Ref<MetadataOperating> with) {
    if (!owns(*content))
        return false;
    // The operator gets the public storage, because that is where the message sits once the pass
    // has ended. It wraps the framework's own operator, and the status info below is given only
    // the wrapper.
    const Ref<MetadataOperating> operator_ =
        postDisplayValidatorFactory_->createValidator(content, services_, publicStorage_, std::move(with), logger_);
    const auto statusInfo = make<IPMContentStatusInfo>(services_, cache_, content, operator_, logger_);
    privateStorage_->impl(content->placement()).insert(statusInfo, content);
    return true;
}

void IPMDashboardContentValidator::processingDidEnd(IPMContentPlacement placement) {
    // Replaces the contents for this placement and keeps the storage object, so the reference from
    // storage() and those given to the operators still lead to the current messages.
    publicStorage_->impl(placement).replace(privateStorage_->impl(placement));
}

} // namespace orvane
