#pragma once

#include "Orvane/Implementation/IPMDashboardMessages/IPMContentPostDisplayValidatorFactory.h"
#include "host/Halvex/ipm/MetadataDisplayer.h"
#include "host/Halvex/ipm/PreDisplayValidator.h"
#include "host/Halvex/services/DataStorageAccessProtocol.h"

#include <vector>

namespace orvane {

/// Shows the messages of some categories on the dashboard. Each pass of the message framework collects the messages
/// that pass the rules, and publishes them for its placement when it ends; a message that its rules withdraw goes at
/// once.
class IPMDashboardContentValidator final : public Object, public MetadataDisplayer {
public:
    /// Which categories of message it takes, and the rules that each message must pass before and after it shows.
    struct Settings {
        std::vector<IPMContent::Categories> categories;
        /// Asked in order, until one says no.
        std::vector<Ref<PreDisplayValidator>> preDisplayValidators;
        Ref<IPMContentPostDisplayValidatorFactory> postDisplayValidatorFactory;
    };

    IPMDashboardContentValidator(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                                 Ref<ExceptionSafeLogger> logger, Settings settings);

    /// What the dashboard reads.
    IPMDisplayableContentStoring& storage() override { return *publicStorage_; }
    std::optional<bool> validate(const MetadataProtocol& content) override;
    void processingWillBegin(IPMContentPlacement placement) override;
    bool process(Ref<MetadataProtocol> content, Ref<MetadataOperating> with) override;
    void processingDidEnd(IPMContentPlacement placement) override;

private:
    bool owns(const MetadataProtocol& content) const;

    Ref<SharedServicesProtocol> services_;
    Ref<DataStorageAccessProtocol> cache_;
    Ref<ExceptionSafeLogger> logger_;
    std::vector<IPMContent::Categories> categories_;
    std::vector<Ref<PreDisplayValidator>> preDisplayValidators_;
    Ref<IPMContentPostDisplayValidatorFactory> postDisplayValidatorFactory_;
    Ref<IPMDisplayableContentStorage> publicStorage_ = make<IPMDisplayableContentStorage>();
    Ref<IPMDisplayableContentStorage> privateStorage_ = make<IPMDisplayableContentStorage>();
};

} // namespace orvane
