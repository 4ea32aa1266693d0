#pragma once

#include "platform/graphics/NSColor.h"

#include <concepts>
#include <optional>

namespace orvane {

/// Also known as `BRXStatefulView::States`.
enum class BRXControlState { normal, hover, pressed, disabled };

/// A value for each state of a control. A single value stands for all states.
template <class T>
struct BRXStatefulSettings {
    T normal;
    std::optional<T> hover, pressed, disabled;

    template <std::convertible_to<T> U>
    BRXStatefulSettings(const U& forAllStates)
        : normal(forAllStates), hover(normal), pressed(normal), disabled(normal) {}
    BRXStatefulSettings(T normal, std::optional<T> hover, std::optional<T> pressed,
                        std::optional<T> disabled = std::nullopt)
        : normal(std::move(normal)), hover(std::move(hover)), pressed(std::move(pressed)),
          disabled(std::move(disabled)) {}
    /// Such as fills from colours.
    template <std::convertible_to<T> U>
    BRXStatefulSettings(const BRXStatefulSettings<U>& other)
        : normal(other.normal), hover(other.hover), pressed(other.pressed), disabled(other.disabled) {}

    /// The state's own value, if it has one.
    std::optional<T> entry(BRXControlState state) const {
        switch (state) {
        case BRXControlState::hover: return hover;
        case BRXControlState::pressed: return pressed;
        case BRXControlState::disabled: return disabled;
        case BRXControlState::normal: break;
        }
        return normal;
    }

    /// The state's value, or else the normal one.
    T operator[](BRXControlState state) const { return entry(state).value_or(normal); }

    void set(BRXControlState state, T value) {
        switch (state) {
        case BRXControlState::normal: normal = std::move(value); break;
        case BRXControlState::hover: hover = std::move(value); break;
        case BRXControlState::pressed: pressed = std::move(value); break;
        case BRXControlState::disabled: disabled = std::move(value); break;
        }
    }

    /// States without a value stay so.
    template <class Transform>
    auto map(Transform transform) const {
        using Result = decltype(transform(normal));
        const auto mapped = [&](const std::optional<T>& value) {
            return value ? std::optional<Result>(transform(*value)) : std::nullopt;
        };
        return BRXStatefulSettings<Result>(transform(normal), mapped(hover), mapped(pressed), mapped(disabled));
    }

    bool operator==(const BRXStatefulSettings&) const = default;
};

/// For values that can be null, such as images. The normal one may be missing too.
template <class T>
struct BRXStatefulSettingsOptional {
    T normal{}, hover{}, pressed{}, disabled{};

    /// The state's value, or else the normal one.
    T operator[](BRXControlState state) const {
        const T* own[] = {&normal, &hover, &pressed, &disabled};
        const T& value = *own[static_cast<int>(state)];
        return value ? value : normal;
    }
};

namespace statefulSettings {

inline BRXStatefulSettings<NSColor> clear() {
    return NSColor::clear();
}

/// The opacities of a button that is only a picture.
inline BRXStatefulSettings<CGFloat> basicImageButton() {
    return {0.7, 1.0, 0.85, 0.3};
}

} // namespace statefulSettings
} // namespace orvane
