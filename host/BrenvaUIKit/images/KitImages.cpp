/*
 * Builds the small pictures of the kit's controls as vector images. Each public function lays out
 * a path on a small canvas and hands it to `icon`, which wraps it in a handler that draws into the
 * current graphics context.
 */
#include "host/BrenvaUIKit/images/KitImages.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/graphics/NSGraphicsContext.h"

namespace orvane::vectorImages {
namespace {

/// A path in the points of the canvas. It is stroked when it has a line width, and filled otherwise.
BRXVectorImage icon(std::string name, int width, int height, const CGPath& path, CGFloat lineWidth = 0) {
    const auto draw = [=](const CGRect& rect, const BRXVectorImage::Colors& colors, CGFloat scale) {
        CGContext* context = NSGraphicsContext::currentContext();
        // Without a current context nothing is drawn, and false reports that.
        if (!context)
            return false;
        // Stretches the canvas to the rect: at 24 wide, a canvas of 12 doubles each x.
        const CGPath placed =
            path.applying({rect.width() / width, 0, 0, rect.height() / height, rect.minX(), rect.minY()});
        // The transform above widens the path but not the pen, so the line width is scaled here.
        if (lineWidth > 0)
            context->stroke(placed, colors.front(), {lineWidth * scale, CGLineCap::round, CGLineJoin::round});
        else
            context->fill(placed, colors.front());
        return true;
    };
    return {std::move(name), width, height, {brx::on(BRXThemeColorBase::background)}, draw};
}

} // namespace

BRXVectorImage ic16x4ControlsMoreHoriz() {
    CGPath dots;
    // The centres leave 0.3 free at both ends, since 2 - 1.7 = 0.3 and 14 + 1.7 = 15.7.
    for (const CGFloat x : {2, 8, 14})
        dots.addPath(CGPath::ellipse({x - 1.7, 0.3, 3.4, 3.4}));
    return icon("ic16x4ControlsMoreHoriz", 16, 4, dots);
}

BRXVectorImage ic12ControlsChevron() {
    CGPath chevron;
    chevron.move({4, 1.75});
    chevron.addLine({8.25, 6});
    chevron.addLine({4, 10.25});
    return icon("ic12ControlsChevron", 12, 12, chevron, 1.5);
}

BRXVectorImage ic16ControlsCalendar() {
    CGPath calendar = CGPath::roundedRect({1.5, 1.5, 13, 12}, 2.5);
    // The two short strokes cross the frame's edge at 13.5.
    for (const auto& [from, to] :
         {std::pair<CGPoint, CGPoint>{{1.5, 9.5}, {14.5, 9.5}}, {{5, 12}, {5, 15}}, {{11, 12}, {11, 15}}}) {
        calendar.move(from);
        calendar.addLine(to);
    }
    return icon("ic16ControlsCalendar", 16, 16, calendar, 1.3);
}

} // namespace orvane::vectorImages
