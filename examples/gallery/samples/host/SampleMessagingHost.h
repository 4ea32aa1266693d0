/*
 * Builds one message provider, one feature registry and one logger along with the host. The
 * concrete accessors and the overridden interface methods hand out the same objects, so what is
 * set up through messages() is what a component finds through ipm().
 */
#pragma once

#include "examples/gallery/samples/host/SampleFeatures.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/host/SampleMessageProvider.h"
#include "host/Halvex/reporting/ExceptionSafeLogger.h"

namespace orvane::gallery {

/// A sample host that also has in-product messages and product features, and keeps its log.
class SampleMessagingHost final : public SampleHost {
public:
    SampleMessageProvider& messages() { return *messages_; }
    SampleFeatures& sampleFeatures() { return *features_; }
    const Ref<ExceptionSafeLogger>& logger() const { return logger_; }
    /// What was logged, as "functionName: message".
    std::vector<std::string> logLines;

    Ref<IPMProviderProtocol> ipm() override { return messages_; }
    Ref<ProductFeaturesRegistrator> features() override { return features_; }

private:
    Ref<SampleMessageProvider> messages_ = make<SampleMessageProvider>();
    Ref<SampleFeatures> features_ = make<SampleFeatures>();
    Ref<ExceptionSafeLogger> logger_ =
        make<ExceptionSafeLogger>(weakly(this, [this](const ExceptionSafeLogger::Entry& entry) {
            // Entries logged on different threads are appended one at a time. A functionName of
            // "load" with the message "done" gives "load: done".
            const std::lock_guard lock(logMutex_);
            logLines.push_back(entry.functionName + ": " + entry.message);
        }));
    std::mutex logMutex_;
};

} // namespace orvane::gallery
