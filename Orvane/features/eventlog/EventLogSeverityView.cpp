/*
 * Shows a title and a small meter, both filled in by set; until then the meter stands at 0.
 */
#include "Orvane/features/eventlog/EventLogSeverityView.h"

#include "Orvane/features/eventlog/EventLogDetailLayout.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"

namespace orvane {

EventLogSeverityView::EventLogSeverityView(const CGRect& frame)
    : BRXFillView(frame), headerLabel_(makeDetailHeaderLabel(BRXBrandFont::h5)),
      severityView_(ORVViewFactory::createMeter(0)) {
    addSizeConstraints(*severityView_, 112, 6);
    layoutDetailRow(*this, headerLabel_, severityView_);
}

void EventLogSeverityView::set(std::string title, int severity) {
    headerLabel_->setStringValue(std::move(title));
    // Dividing by 3.0 keeps the fraction: severity 1 gives about 0.33, where dividing by the
    // integer 3 would give 0.
    severityView_->setProgress(severity / 3.0);
}

} // namespace orvane
