/*
 * Shows a path detail as a header label followed by a path control. The constructor lays both out
 * once, and `set` replaces only what they show.
 */
#include "Orvane/features/eventlog/EventLogDetailPathView.h"

#include "Orvane/features/eventlog/EventLogDetailLayout.h"
#include "platform/core/text/OutsideText.h"

namespace orvane {

using Opacity = BRXThemeColorOpacity;

EventLogDetailPathView::EventLogDetailPathView(const CGRect& frame)
    : BRXFillView(frame), headerLabel_(makeDetailHeaderLabel(BRXBrandFont::body1)) {
    const BRXFontSettings path(BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::natural,
                               Opacity::secondary);
    // The two settings differ in opacity alone, which is what lets the path brighten without its
    // text changing size or place.
    pathControl_->setFontSettings({path,
                                   BRXFontSettings(BRXBrandFont::body1, BRXThemeColorBase::background,
                                                   NSTextAlignment::natural, Opacity::primary),
                                   std::nullopt, std::nullopt});
    layoutDetailRow(*this, headerLabel_, pathControl_);
}

void EventLogDetailPathView::set(const EventLogPathDetailItem& data) {
    headerLabel_->setStringValue(outsideText::oneLine(data.title()));
    // `show` is called with or without a path, so that binding a detail without one clears the
    // path shown before.
    pathControl_->show(data.path() ? std::optional(URL::fileURLWithPath(*data.path())) : std::nullopt);
}

} // namespace orvane
