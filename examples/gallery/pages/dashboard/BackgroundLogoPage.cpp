/*
 * Shows the logo view on two panels of equal height and different width, so that its growth with
 * the panel can be compared side by side. The helper builds a rounded panel of a fixed size,
 * stretches the logo over all of it and lays a title on top.
 */
#include "Orvane/dashboard/BackgroundLogoView.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

/// A panel of the dashboard's size with the logo behind a title, as a screen would have it.
Ref<NSView> panel(CGSize size) {
    auto ground = make<NSView>();
    ground->layer()->setBackgroundColor(brx::background());
    ground->layer()->setCornerRadius(12);
    // The logo reaches the panel's square bounds, so without the mask its drawing could show
    // outside the 12-point rounded corners.
    ground->layer()->setMasksToBounds(true);
    addExactConstraints(*ground, size.width, size.height);

    const auto logo = make<BackgroundLogoView>();
    const auto title = BRXTextField::makeLabel("You're protected", {BRXBrandFont::h3, BRXThemeColorBase::background});
    // Both views must be in the panel before the constraints below are activated, since Auto
    // Layout needs a common ancestor. The logo is listed first so that the title lies over it.
    addAutolayoutSubviews(*ground, {logo, title});
    NSLayoutConstraint::activate({
        logo->topAnchor() == ground->topAnchor(),
        logo->leadingAnchor() == ground->leadingAnchor(),
        logo->trailingAnchor() == ground->trailingAnchor(),
        logo->bottomAnchor() == ground->bottomAnchor(),
        title->topAnchor() == ground->topAnchor() + 24,
        title->leadingAnchor() == ground->leadingAnchor() + 24,
    });
    return ground;
}

class BackgroundLogoPage final : public CataloguePage {
public:
    BackgroundLogoPage()
        : CataloguePage("Background logo", "A faint sliver of the brand that leans out of the leading top corner and "
                                           "grows with the panel behind it.") {}

private:
    void viewDidLoad() override {
        addSection("Wide and tall panels",
                   row({captioned(panel({456, 304}), "456 x 304"), captioned(panel({240, 304}), "240 x 304")}, 24,
                       NSLayoutAttribute::top));
    }
};

const PageRegistration<BackgroundLogoPage> registration("dashboard/background-logo");

} // namespace
} // namespace orvane::gallery
