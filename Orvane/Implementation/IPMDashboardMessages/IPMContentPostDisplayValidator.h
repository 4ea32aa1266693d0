#pragma once

#include "host/Halvex/features/ProductFeaturesRegistrator.h"
#include "host/Halvex/ipm/IPMDisplayableContentStorage.h"
#include "host/Halvex/ipm/MetadataOperating.h"
#include "host/Halvex/reactive/DisposablesHolder.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"
#include "host/Halvex/services/SharedServicesProtocol.h"

namespace orvane {

/// Stands for the host's operator of a message on show. It passes every event on, and withdraws the message from the
/// storage once the user acts on it, and whenever a visit to its feature blocks it, as soon as it is made.
///
/// The visits are checked again on the thread on which the host tells of them.
class IPMContentPostDisplayValidator final : public Object, public MetadataOperating {
public:
    IPMContentPostDisplayValidator(SharedServicesProtocol& services, std::optional<ProductFeatureIdentifiers> feature,
                                   Ref<MetadataProtocol> content, Ref<IPMDisplayableContentStoring> storage,
                                   Ref<MetadataOperating> operator_, Ref<ExceptionSafeLogger> logger);
    ~IPMContentPostDisplayValidator() override;

    /// Whether the message may stay on show.
    bool checkValidity() const;
    /// Ends the message with the host and takes it out of the storage.
    void invalidate() override;
    /// Passes the event on; the user's two actions then withdraw the message.
    void eventDidOccur(EventTypes event) override;

private:
    void recheck();

    Ref<MetadataOperating> operator_;
    /// It holds the message's status, and so this validator.
    Weak<IPMDisplayableContentStoring> storage_;
    Ref<MetadataProtocol> content_;
    Ref<ProductFeaturesRegistrator> features_;
    std::optional<ProductFeatureIdentifiers> featureId_;
    Ref<ExceptionSafeLogger> logger_;
    DisposablesHolder disposables_;
};

} // namespace orvane
