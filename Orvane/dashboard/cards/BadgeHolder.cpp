/*
 * Builds a new holder on each call, with a shadow but no background set.
 */
#include "Orvane/dashboard/cards/BadgeHolder.h"

namespace orvane {

Ref<BRXFillView> makeBadgeHolder() {
    return make<BRXFillView>(BRXFillView::Settings{
        .shadow = BRXShadowSettings{.color = NSColor::black(), .radius = 1, .offset = {0, -1}, .opacity = 0.36}});
}

} // namespace orvane
