/*
 * Shows three choices of two options each, and applies them to settings that the whole application
 * shares. The panel holds no state of its own: each control starts from the setting in force as
 * the view loads. A choice first changes the setting and then signals `lookDidChange`, so that
 * whoever rebuilds a page in response reads the new value.
 */
#include "examples/gallery/shell/LookPanel.h"

#include "Orvane/foundation/layout/ORVLayoutConstants.h"
#include "examples/gallery/samples/host/SampleBrands.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "examples/gallery/shell/GalleryHost.h"
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"
#include "platform/views/NSApplication.h"

namespace orvane::gallery {

void LookPanel::loadView() {
    using enum NSUserInterfaceLayoutDirection;
    auto& application = NSApplication::shared();
    const auto title = BRXTextField::makeLabel("Preferences", {BRXBrandFont::h1, BRXThemeColorBase::background});
    title->setAccessibilityRole(NSAccessibilityRole::heading);
    const auto panel = column(
        {
            title,
            note("How every page is shown. A page is built afresh in the new look."),
            makeChoice("Brand", "Brenva", "Quorl", BRXTheme::brand() == BRXBrand::quorl,
                       [](bool isQuorl) { setupBrand(isQuorl ? BRXBrand::quorl : BRXBrand::brenva); }),
            makeChoice(
                "Appearance", "Light", "Dark", application.effectiveAppearance() == NSAppearance::dark,
                [&](bool isDark) { application.setAppearance(isDark ? NSAppearance::dark : NSAppearance::light); }),
            makeChoice("Direction", "LTR", "RTL", application.userInterfaceLayoutDirection() == rightToLeft,
                       [&](bool isMirrored) {
                           application.setUserInterfaceLayoutDirection(isMirrored ? rightToLeft : leftToRight);
                       }),
        },
        24);
    panel->setCustomSpacing(8, *title);
    panel->setEdgeInsets(ORVLayoutConstants::ScreenInsets);
    setView(panel);
}

// `isSecond` is the state to start from, and `change` receives true for the second option. With
// "Light" and "Dark", index 1 calls it with true and sets the dark appearance.
Ref<NSView> LookPanel::makeChoice(const std::string& name, const std::string& first, const std::string& second,
                                  bool isSecond, std::function<void(bool)> change) {
    const auto control = make<BRXSelectionView>();
    control->setAccessibilityLabel(name);
    control->setItems({{first}, {second}});
    control->setSelectedIndex(isSecond ? 1 : 0);
    control->action = weakly(this, [this, change = std::move(change)](std::size_t index) {
        change(index == 1);
        // With shared services of another kind the setting still changes, but nothing is
        // published.
        if (const auto host = sharedServices().as<GalleryHost>())
            host->lookDidChange()->assign({});
    });
    const auto label = BRXTextField::makeLabel(name, {BRXBrandFont::h6, BRXThemeColorBase::background});
    return column({label, control}, 8);
}

} // namespace orvane::gallery
