/*
 * Gives detail views a common look: a header label that wraps, and a row that sets such a label
 * beside its content.
 */
#include "Orvane/features/eventlog/EventLogDetailLayout.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

using Opacity = BRXThemeColorOpacity;

Ref<BRXTextField> makeDetailHeaderLabel(BRXBrandFont font) {
    return ORVViewFactory::CreateLabel(
        {font, BRXThemeColorBase::background, NSTextAlignment::natural, Opacity::primary},
        NSLineBreakMode::byWordWrapping);
}

void layoutDetailRow(NSView& view, Ref<NSView> headerLabel, Ref<NSView> content) {
    // The leading gravity packs both views at the start of the row, 8 points apart and centred on
    // one line, so spare width is left at the trailing end.
    const auto stack = HStack({.spacing = 8,
                               .alignment = NSLayoutAttribute::centerY,
                               .distribution = NSStackViewDistribution::gravityAreas,
                               .views = {std::move(headerLabel), std::move(content)},
                               .gravity = NSStackViewGravity::leading});
    // The left inset is the leading one, whatever the layout direction.
    emplaceContentView(view, stack, false, {.left = 36});
}

} // namespace orvane
