/*
 * Makes the small coloured parts that the platform's pages are put together from. Colours come
 * from the theme, and the views are plain ones styled through their layers. Sizes are set by
 * constraints, except for a layer that is handed in, which gets a fixed frame.
 */
#include "examples/gallery/pages/platform/Shapes.h"

#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

#include <cmath>
#include <numbers>

namespace orvane::gallery::shapes {

NSColor accent() {
    return brx::main();
}

NSColor teal() {
    return brx::success();
}

NSColor amber() {
    return brx::attention();
}

Ref<NSView> block(std::string text, const NSColor& color) {
    auto view = views::make();
    view->layer()->setBackgroundColor(color.withAlphaComponent(0.16));
    view->layer()->setCornerRadius(8);
    const auto label =
        NSTextField::makeLabel(std::move(text), {12, NSFont::Weight::medium}, brx::on(BRXThemeColorBase::background));
    view->addSubview(label);
    pin(*label, *view, {HorizontalAlignment::center, NSLayoutAttribute::centerY});
    // The required constraints keep the block from getting smaller than its label and the room
    // around it. The equal ones, at low priority, draw it in to just that size, and give way when
    // a stack or a fixed size wants it larger.
    NSLayoutConstraint::activate(constraintsForSize(*view, NSLayoutRelation::greaterThanOrEqual, *label, 24, 12));
    for (const auto& snug : constraintsForSize(*view, NSLayoutRelation::equal, *label, 24, 12))
        activate(with(snug, NSLayoutPriority::defaultLow));
    return view;
}

Ref<NSView> well(std::optional<CGFloat> width, std::optional<CGFloat> height) {
    auto view = views::make();
    view->layer()->setCornerRadius(8);
    view->layer()->setBorderWidth(1);
    view->layer()->setBorderColor(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light));
    addSizeConstraints(*view, width, height);
    return view;
}

Ref<NSView> holding(Ref<CALayer> layer, CGSize size) {
    auto view = views::make(size.width, size.height);
    // The frame is set once, from the same size as the view, and starts at the view's own origin.
    layer->setFrame({{}, size});
    view->layer()->addSublayer(std::move(layer));
    return view;
}

CGPath star(const CGRect& rect) {
    // Half the shorter side keeps the tips inside the rectangle: 96 by 72 gives a radius of 36.
    const CGFloat radius = std::min(rect.width(), rect.height()) / 2;
    CGPath path;
    path.move(rect.center() + CGPoint{0, radius});
    for (int tip = 1; tip < 5; ++tip) {
        // A step is 144 degrees, two fifths of a turn, so the line skips a tip each time. The
        // first goes from (0, r) to about (0.59 r, -0.81 r). Four lines are added here, and
        // closing the path draws the fifth.
        const CGFloat angle = tip * 0.8 * std::numbers::pi;
        path.addLine(rect.center() + CGPoint{radius * std::sin(angle), radius * std::cos(angle)});
    }
    path.closeSubpath();
    return path;
}

} // namespace orvane::gallery::shapes
