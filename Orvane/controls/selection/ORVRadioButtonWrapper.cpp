/*
 * Builds the view around an existing radio button: a container that holds the button, a label for
 * the title, and optionally an accessory and a description. The descriptor's texts go to the
 * button as accessibility values and to labels for display. Constraints are gathered in one list
 * as the optional parts are added, and are activated together at the end.
 */
#include "Orvane/controls/selection/ORVRadioButtonWrapper.h"

#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::ORVRadioButtonWrapper {
namespace {

constexpr auto base = BRXThemeColorBase::background;

// A custom style replaces the default as a whole, its alignment included; the brand font counts
// only without one.
Ref<BRXTextField> makeLabel(const std::string& text, const std::optional<BRXFontSettings>& custom, BRXBrandFont font) {
    return ORVViewFactory::CreateLabel(text, custom.value_or(BRXFontSettings(font, base, NSTextAlignment::natural)),
                                       NSLineBreakMode::byWordWrapping);
}

} // namespace

Ref<NSView> createWrapper(BRXRadioButton& radioButton, const SelectionControlDescriptor& with) {
    const Ref button = &radioButton;
    // The title is drawn by a separate label, so the button has to carry it itself for
    // accessibility.
    button->setAccessibilityTitle(with.title);
    button->setAccessibilityHelp(with.subtitle.value_or(""));
    button->setAccessibilityIdentifier(with.accessibilityId.rawValue);

    const auto title = makeLabel(with.title, with.titleStyle, BRXBrandFont::body1);
    auto container = views::make();
    addAutolayoutSubviews(*container, {button, title});
    NSLayoutConstraints constraints{
        button->leadingAnchor() == container->leadingAnchor(),  button->topAnchor() == container->topAnchor() + 2,
        button->bottomAnchor() <= container->bottomAnchor(),    title->topAnchor() == container->topAnchor(),
        title->leadingAnchor() == button->trailingAnchor() + 8,
    };
    // One view closes the row's trailing side, the accessory or else the title, with an inequality
    // that lets the container be wider.
    if (const Ref accessory = with.titleAccessoryView) {
        addAutolayoutSubviews(*container, {accessory});
        constraints.push_back(accessory->leadingAnchor() == title->trailingAnchor() + 8);
        constraints.push_back(accessory->centerYAnchor() == title->centerYAnchor());
        constraints.push_back(accessory->trailingAnchor() <= container->trailingAnchor());
    } else {
        constraints.push_back(title->trailingAnchor() <= container->trailingAnchor());
    }
    // The lowest text is tied to the container's bottom with an equality, which gives the
    // container its height; an empty subtitle counts as none.
    if (with.subtitle && !with.subtitle->empty()) {
        const auto description = makeLabel(*with.subtitle, with.subtitleStyle, BRXBrandFont::caption);
        addAutolayoutSubviews(*container, {description});
        constraints.push_back(description->topAnchor() == title->bottomAnchor() + 4);
        constraints.push_back(description->leadingAnchor() == title->leadingAnchor());
        constraints.push_back(description->trailingAnchor() <= container->trailingAnchor());
        constraints.push_back(description->bottomAnchor() == container->bottomAnchor());
    } else {
        constraints.push_back(title->bottomAnchor() == container->bottomAnchor());
    }
    NSLayoutConstraint::activate(constraints);
    return container;
}

} // namespace orvane::ORVRadioButtonWrapper
