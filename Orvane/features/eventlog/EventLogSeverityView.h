#pragma once

#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// A detail of how severe something is: a title and a meter of three steps, 112 points long.
///
/// - Shows: the title and the meter.
/// - States: the meter's step.
/// - Keys: none.
/// - Accessibility: those of its title and meter.
/// - Reports: none.
/// - Owner: the detail row that shows it.
class EventLogSeverityView final : public BRXFillView {
public:
    explicit EventLogSeverityView(const CGRect& frame = {});

    /// 0 leaves the meter empty and 3 fills it; others are passed on as they are.
    void set(std::string title, int severity);

    const Ref<BRXTextField>& headerLabel() const { return headerLabel_; }
    const Ref<BRXLinearProgressView>& severityView() const { return severityView_; }

private:
    Ref<BRXTextField> headerLabel_;
    Ref<BRXLinearProgressView> severityView_;
};

} // namespace orvane
