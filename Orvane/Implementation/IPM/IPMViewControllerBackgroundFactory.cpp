/*
 * Builds a fresh card view on each call, so that no two banners share a background; the load
 * controller fills it with content or hides it.
 */
#include "Orvane/Implementation/IPM/IPMViewControllerBackgroundFactory.h"

#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"

namespace orvane::IPMViewControllerBackgroundFactory {

Ref<BRXFillView> makeBannerBackground() {
    return make<BRXFillView>(BRXFillView::Settings{
        .background = brx::surface(),
        .corner = BRXComponentTypeSettings::BRXStackButton::corner(BRXComponentType::Control::Style::tile),
        .shadow = BRXStyleGuide::Shadow::tileNormal(),
    });
}

} // namespace orvane::IPMViewControllerBackgroundFactory
