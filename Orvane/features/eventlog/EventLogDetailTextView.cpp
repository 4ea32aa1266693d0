#include "Orvane/features/eventlog/EventLogDetailTextView.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "platform/core/text/OutsideText.h"

namespace orvane {
namespace {

using Opacity = BRXThemeColorOpacity;

BRXFontSettings body1(Opacity opacity) {
    return {BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::natural, opacity};
}

} // namespace

EventLogDetailTextView::EventLogDetailTextView(const CGRect& frame)
    : BRXFillView(frame), helpButton_(ORVViewFactory::CreateToolTipButton(
                              accessibilityIdentifiers::action("details", accessibilityIdentifiers::Role::button))) {
    headerLabel_->apply(body1(Opacity::primary));
    headerLabel_->setContentCompressionResistancePriority(NSLayoutPriority::dontResizeWindow,
                                                          NSUserInterfaceLayoutOrientation::horizontal);
    headerLabel_->setLineFragmentPadding(4);
    detailLabel_->setFontSettings(body1(Opacity::secondary));

    const auto stack = HStack({.spacing = 8,
                               .alignment = NSLayoutAttribute::centerY,
                               .leadingViews = {headerLabel_, detailLabel_, helpButton_}});
    // The placement takes the left inset for the leading one, so the sides follow the layout direction.
    emplaceContentView(*this, stack, false, {.left = 36, .right = 8});
}

void EventLogDetailTextView::set(const EventLogTextDetailItem& data) {
    headerLabel_->setStringValue(outsideText::oneLine(data.title()));
    // Slides along under the pointer, so it shows more than fits, but never all of a text of any length.
    detailLabel_->setStringValue(outsideText::oneLine(data.text(), outsideText::detailLimit));
    helpButton_->setHidden(!data.helpText());
    helpButton_->setToolTipCreationContext(
        data.helpText()
            ? make<BRXTextTooltipCreator>(*data.helpText(), BRXTextTooltipCreator::TooltipWidth::limit(200, 400),
                                          BRXStyleGuide::BRXTextTooltipCreator::font())
            : nullptr);
}

} // namespace orvane
