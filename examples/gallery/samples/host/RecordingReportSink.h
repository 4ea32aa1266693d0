#pragma once

#include "host/Halvex/reporting/Report.h"
#include "platform/core/Object.h"

#include <vector>

namespace orvane::gallery {

/// Keeps the reports instead of sending them anywhere.
class RecordingReportSink final : public Object, public ReportSink {
public:
    /// Oldest first.
    std::vector<Report> reports;

    void receive(const Report& report) override { reports.push_back(report); }
};

} // namespace orvane::gallery
