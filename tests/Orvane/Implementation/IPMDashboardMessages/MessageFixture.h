#pragma once

#include "examples/gallery/samples/host/SampleMessages.h"
#include "examples/gallery/samples/host/SampleMessagingHost.h"
#include "host/Halvex/ipm/IPMContentLoggerAdaptor.h"
#include "host/Halvex/ipm/IPMDisplayableContentStorage.h"
#include "tests/support/host/HostTest.h"

namespace orvane {

/// Messages in the sample host, whose features have visits that a test sets.
class MessageFixture : public HostTest {
protected:
    using Feature = ProductFeatureIdentifiers;

    /// Sets the feature's last visit so long ago; none forgets its visits.
    void visited(Feature feature, std::optional<TimeInterval> ago) {
        host_->sampleFeatures().visits().setLastVisit(feature, ago ? std::optional(Date::now() - *ago) : std::nullopt);
    }

    std::vector<std::string> dashboardMessages() {
        std::vector<std::string> identifiers;
        for (const auto& entry : storage_->impl(IPMContentPlacement::dashboard).contents())
            identifiers.push_back(entry.content->identifier());
        return identifiers;
    }

    /// What was logged since the last call.
    std::vector<std::string> takeLogLines() { return std::exchange(host_->logLines, {}); }

    Ref<gallery::SampleMessagingHost> host_ = make<gallery::SampleMessagingHost>();
    Ref<IPMContentLoggerAdaptor> logger_ = make<IPMContentLoggerAdaptor>(host_->logger());
    Ref<IPMDisplayableContentStorage> storage_ = make<IPMDisplayableContentStorage>();
    Ref<gallery::RecordingOperator> operator_ = make<gallery::RecordingOperator>();
};

} // namespace orvane
