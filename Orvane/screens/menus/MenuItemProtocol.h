#pragma once

#include "host/BrenvaUIKit/accessibility/BRXAccessibilityIdentifier.h"
#include "platform/graphics/NSImage.h"

#include <concepts>
#include <string>

namespace orvane {

/// What a row of a selectable menu shows of its content. A type adopts it with `title()` and `accessibilityId()`, and
/// may add `iconSelected()` and `iconUnselected()`, which otherwise are blank. A string adopts it as itself, with an
/// identifier made of the string.
template <class T>
concept MenuItemProtocol = std::same_as<T, std::string> || requires(const T& item) {
    { item.title() } -> std::convertible_to<std::string>;
    { item.accessibilityId() } -> std::convertible_to<BRXAccessibilityIdentifier>;
};

namespace menuItems {

/// The blank placeholder in the theme's success colour, 24 points square.
Ref<NSImage> defaultIconSelected();
/// The blank placeholder, 24 points square.
Ref<NSImage> defaultIconUnselected();
BRXAccessibilityIdentifier accessibilityIdOfText(const std::string& text);

template <MenuItemProtocol T>
std::string title(const T& item) {
    if constexpr (std::same_as<T, std::string>)
        return item;
    else
        return item.title();
}

template <MenuItemProtocol T>
BRXAccessibilityIdentifier accessibilityId(const T& item) {
    if constexpr (std::same_as<T, std::string>)
        return accessibilityIdOfText(item);
    else
        return item.accessibilityId();
}

template <MenuItemProtocol T>
Ref<NSImage> iconSelected(const T& item) {
    if constexpr (requires { item.iconSelected(); })
        return item.iconSelected();
    else
        return defaultIconSelected();
}

template <MenuItemProtocol T>
Ref<NSImage> iconUnselected(const T& item) {
    if constexpr (requires { item.iconUnselected(); })
        return item.iconUnselected();
    else
        return defaultIconUnselected();
}

} // namespace menuItems
} // namespace orvane
