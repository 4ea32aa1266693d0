#pragma once

#include "examples/gallery/shell/CataloguePage.h"

/// What the platform's pages show their layouts and effects on.
namespace orvane::gallery::shapes {

/// The kit's colours, so that these pages look of a piece with the rest of the product.
NSColor accent();
NSColor teal();
NSColor amber();

/// A tinted block with a word in its middle. It stretches readily.
Ref<NSView> block(std::string text, const NSColor& color = accent());
/// An empty outline to place things in. Without a width it takes what it is given.
Ref<NSView> well(std::optional<CGFloat> width, std::optional<CGFloat> height);
/// A view of `size` that `layer` fills.
Ref<NSView> holding(Ref<CALayer> layer, CGSize size = {96, 72});
/// A five-pointed star in one stroke, which crosses itself.
CGPath star(const CGRect& rect);

} // namespace orvane::gallery::shapes
