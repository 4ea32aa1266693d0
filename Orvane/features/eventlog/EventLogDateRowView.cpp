/*
 * Lays out a day's heading as one label over a separator line, and exposes the row to
 * accessibility as static text. The constructor fixes the look and the constraints; set() then
 * changes only the words, on screen and for accessibility together.
 */
#include "Orvane/features/eventlog/EventLogDateRowView.h"

#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/ORVViewFactory.h"

namespace orvane {

EventLogDateRowView::EventLogDateRowView(const CGRect& frame)
    : BRXFillView(frame),
      titleField_(ORVViewFactory::CreateLabel({BRXBrandFont::body2, BRXThemeColorBase::background,
                                               NSTextAlignment::natural, BRXThemeColorOpacity::secondary},
                                              NSLineBreakMode::byWordWrapping)) {
    style().apply({.background = brx::background()});
    // A long title gives way instead of forcing the window to grow.
    titleField_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                         NSUserInterfaceLayoutOrientation::horizontal);
    addAutolayoutSubviews(*this, {titleField_});
    NSLayoutConstraint::activate({
        titleField_->centerYAnchor() == centerYAnchor(),
        titleField_->leadingAnchor() == leadingAnchor() + 16,
    });
    addHorizontalSeparator(*this, NSLayoutAttribute::bottom);
    setAccessibilityRole(NSAccessibilityRole::staticText);
}

void EventLogDateRowView::set(std::string title) {
    // Has to come before the next line, which moves the title away.
    setAccessibilityLabel(title);
    titleField_->setStringValue(std::move(title));
}

} // namespace orvane
