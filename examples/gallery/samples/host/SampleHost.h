#pragma once

#include "examples/gallery/samples/host/RecordingReportSink.h"
#include "examples/gallery/samples/host/SampleApplicationStatus.h"
#include "host/Halvex/navigation/ViewControllerBase.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane::gallery {

/// The least that a host gives its screens, for pages and tests. Derive from it to offer further services.
///
/// Making one also supplies the shared animation settings, with animations on.
class SampleHost : public Object, public SharedServicesProtocol, public DataStorageAccessProtocol {
public:
    SampleHost();

    static void setAnimationsEnabled(bool areEnabled);
    static ViewControllerSetupContext context(const std::string& route = "sample");

    Reporting reporting(const std::string& route = "sample") { return {*this, {route}}; }
    std::vector<Report>& reports() { return sink_->reports; }
    /// What `appStatus` gives.
    SampleApplicationStatus& status() { return *status_; }

    /// Makes a screen controller as a navigator would. `arguments` follow the three that every screen takes.
    template <class Controller, class... Arguments>
    Ref<Controller> makeController(Arguments&&... arguments) {
        return make<Controller>(this, this, context(), std::forward<Arguments>(arguments)...);
    }

    Ref<ReportSink> reportSink() override { return sink_; }
    Ref<ApplicationStatusProviding> appStatus() override { return status_; }
    std::any value(UserStorageKeys key) const override;
    void setValue(UserStorageKeys key, std::any value) override;

private:
    Ref<RecordingReportSink> sink_ = make<RecordingReportSink>();
    Ref<SampleApplicationStatus> status_ = make<SampleApplicationStatus>();
    ContextData storage_;
};

} // namespace orvane::gallery
