#pragma once

#include "examples/gallery/samples/host/RecordingNavigator.h"
#include "examples/gallery/samples/host/SampleBrands.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "tests/support/UITest.h"

namespace orvane {

/// A `UITest` inside the sample host, which records what is reported and where the main navigator is sent. A test
/// program that uses it links the `HostTest` module.
class HostTest : public UITest {
protected:
    /// Each test starts with the theme and the style registry of Brenva, whatever an earlier one did.
    HostTest() { gallery::setupBrand(BRXBrand::brenva); }

    gallery::SampleHost& host() { return *host_; }
    gallery::RecordingNavigator& navigator() { return *navigator_; }
    /// For the route "sample".
    Reporting reporting() { return host_->reporting(); }

    /// The reports since they were last taken.
    std::vector<Report> takeReports() { return std::exchange(host_->reports(), {}); }

    /// The same in short: "click close", "select Monday.option in sheet.schedule", "action pickDate.option", "view".
    std::vector<std::string> takeReportLines() {
        constexpr const char* verbs[] = {"click ", "select ", "action ", "view"};
        std::vector<std::string> lines;
        for (const Report& report : takeReports()) {
            lines.push_back(verbs[static_cast<int>(report.kind)] + report.identifier +
                            (report.context.empty() ? "" : " in " + report.context));
        }
        return lines;
    }

private:
    Ref<gallery::SampleHost> host_ = make<gallery::SampleHost>();
    Ref<gallery::RecordingNavigator> navigator_ = make<gallery::RecordingNavigator>();
};

} // namespace orvane
