/*
 * Stores a colour either as fixed components or as a resolver with a token, and turns both into
 * components in resolved(). Methods that need actual numbers, such as blended(), go through it and
 * so depend on the appearance at that moment.
 */
#include "platform/graphics/NSColor.h"

#include <cmath>

namespace orvane {
namespace {

/// One of the platform's own colours, given as 0xRRGGBBAA for each appearance.
template <std::uint32_t light, std::uint32_t dark>
NSColor adaptive() {
    // Captures nothing, so it converts to a plain function pointer. Each pair of values has a
    // resolver of its own, which is why a token of 0 suffices.
    const auto resolve = [](std::uint32_t, NSAppearance appearance) {
        return NSColor::Components::fromRGBA(appearance == NSAppearance::dark ? dark : light);
    };
    return NSColor::dynamic(resolve, 0);
}

} // namespace

NSColor::Components NSColor::Components::fromRGBA(std::uint32_t value) {
    // For 0x161B26A8 the red is 0x16 / 255, about 0.086, and the alpha 0xA8 / 255, about 0.659.
    const auto byte = [value](int shift) { return ((value >> shift) & 0xFF) / 255.0; };
    return {byte(24), byte(16), byte(8), byte(0)};
}

NSColor NSColor::dynamic(Resolver resolver, std::uint32_t token) {
    NSColor color;
    color.resolver_ = resolver;
    color.token_ = token;
    return color;
}

NSColor NSColor::label() {
    return adaptive<0x161B26FF, 0xF1F3F8FF>();
}

NSColor NSColor::secondaryLabel() {
    return adaptive<0x161B26A8, 0xF1F3F8A8>();
}

NSColor NSColor::separator() {
    return adaptive<0x161B2624, 0xF1F3F829>();
}

NSColor NSColor::windowBackground() {
    return adaptive<0xF5F6FAFF, 0x13161EFF>();
}

NSColor NSColor::controlBackground() {
    return adaptive<0xFFFFFFFF, 0x1F2430FF>();
}

NSColor NSColor::controlAccent() {
    return adaptive<0x2F5FE0FF, 0x7DA2FFFF>();
}

NSColor NSColor::withAlphaComponent(CGFloat alpha) const {
    NSColor color = *this;
    // A dynamic colour has no components yet, so the alpha is kept aside until resolved() applies
    // it.
    if (resolver_)
        color.alphaOverride_ = alpha;
    else
        color.fixed_.alpha = alpha;
    return color;
}

NSColor NSColor::blended(CGFloat fraction, const NSColor& other) const {
    const Components from = resolved(), to = other.resolved();
    const CGFloat alpha = std::lerp(from.alpha, to.alpha, fraction);
    // Weighted by alpha, so that a fade from clear does not pass through grey.
    const CGFloat weight = alpha > 0 ? fraction * to.alpha / alpha : fraction;
    return {std::lerp(from.red, to.red, weight), std::lerp(from.green, to.green, weight),
            std::lerp(from.blue, to.blue, weight), alpha};
}

NSColor::Components NSColor::resolved(NSAppearance appearance) const {
    Components components = resolver_ ? resolver_(token_, appearance) : fixed_;
    components.alpha = alphaOverride_.value_or(components.alpha);
    return components;
}

} // namespace orvane
