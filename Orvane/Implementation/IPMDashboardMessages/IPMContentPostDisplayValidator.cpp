/*
 * Wraps the host's operator of a message and adds two reasons to withdraw it: a recent visit to
 * its feature, and an action by the user. Both end in invalidate(), which ends the host's operator
 * and then removes the message from the storage.
 */
#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPostDisplayValidator.h"

#include "Orvane/Implementation/IPMDashboardMessages/FeatureVisitRule.h"
#include "host/Halvex/ipm/IPMContentLoggerAdaptor.h"

namespace orvane {

IPMContentPostDisplayValidator::IPMContentPostDisplayValidator(
    SharedServicesProtocol& services, std::optional<ProductFeatureIdentifiers> feature, Ref<MetadataProtocol> content,
    Ref<IPMDisplayableContentStoring> storage, Ref<MetadataOperating> operator_, Ref<ExceptionSafeLogger> logger)
    : operator_(std::move(operator_)), storage_(storage), content_(std::move(content)), features_(services.features()),
      featureId_(feature), logger_(std::move(logger)) {
    if (!featureId_ || !features_)
        return;
    // Subscribing comes before the first check, so that a visit made between the two is not
    // missed.
    disposables_.append(
        features_->featureVisits().changes().observe(weakly(this, [this](const std::monostate&) { recheck(); })));
    recheck();
}

IPMContentPostDisplayValidator::~IPMContentPostDisplayValidator() {
    disposables_.disposeAll();
}

bool IPMContentPostDisplayValidator::checkValidity() const {
    // Without a feature or a register of features there is no visit to judge by, so the message
    // stays valid.
    if (!featureId_ || !features_)
        return true;
    return featureVisitRule::allows(features_->featureVisits(), *featureId_, *make<IPMContentLoggerAdaptor>(logger_),
                                    "checkValidity()");
}

void IPMContentPostDisplayValidator::recheck() {
    if (!checkValidity())
        invalidate();
}

void IPMContentPostDisplayValidator::invalidate() {
    // The storage may hold the last reference to whoever holds this validator.
    const Ref<IPMContentPostDisplayValidator> held = this;
    operator_->invalidate();
    // The host's operator has been ended by now, even if the storage is already gone.
    if (const auto storage = storage_.lock())
        storage->impl(content_->placement()).remove(*content_);
}

void IPMContentPostDisplayValidator::eventDidOccur(EventTypes event) {
    // Passing the event on may also release this validator, and invalidate() still needs its
    // members.
    const Ref<IPMContentPostDisplayValidator> held = this;
    operator_->eventDidOccur(event);
    // Raw values 0 and 1 withdraw the message, and higher ones are only passed on, so this depends
    // on the order of EventTypes.
    if (static_cast<std::uint8_t>(event) < 2)
        invalidate();
}

} // namespace orvane
