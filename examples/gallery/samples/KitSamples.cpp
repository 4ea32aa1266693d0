/*
 * Supplies a sample icon and a row that shows a control in its four states. The states are reached
 * by sending the control real calls, setEnabled at once and pointer events a little later, rather
 * than by setting a state directly.
 */
#include "examples/gallery/samples/KitSamples.h"

#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/graphics/NSGraphicsContext.h"

namespace orvane::gallery {

BRXVectorImage sampleIcon() {
    // Every length is multiplied by scale. At a scale of 1 the ring is 20 points across and each
    // stroke of the plus is 9 long.
    const auto draw = [](const CGRect& rect, const BRXVectorImage::Colors& colors, CGFloat scale) {
        const auto [x, y] = rect.center();
        CGPath path = CGPath::ellipse(rect.insetBy(2 * scale, 2 * scale));
        // A move starts a new subpath, so the ring and both strokes are drawn by one call.
        path.move({x - 4.5 * scale, y});
        path.addLine({x + 4.5 * scale, y});
        path.move({x, y - 4.5 * scale});
        path.addLine({x, y + 4.5 * scale});
        NSGraphicsContext::currentContext()->stroke(path, colors[0], {1.75 * scale, CGLineCap::round});
        return true;
    };
    return {"sampleIcon", 24, 24, {brx::on(BRXThemeColorBase::background)}, draw};
}

Ref<NSView> inEveryState(const std::function<Ref<BRXStatefulView>()>& makeControl, CGFloat columnWidth) {
    using enum BRXControlState;
    NSViews samples;
    for (const auto& [state, name] :
         {std::pair{normal, "Normal"}, {hover, "Hover"}, {pressed, "Pressed"}, {disabled, "Disabled"}}) {
        // Made afresh for every state, since a view can have only one place in the row.
        const auto control = makeControl();
        if (control->accessibilityName().empty()) // A mark without a title is known by its caption.
            control->setAccessibilityTitle(name);
        control->setEnabled(state != disabled);
        // Only once it is in the window, since moving there ends a press.
        DispatchQueue::main().async(weakly(control.get(), [control = control.get(), state] {
            if (state == hover)
                control->mouseEntered({NSEvent::Type::mouseMoved});
            else if (state == pressed)
                control->mouseDown({NSEvent::Type::leftMouseDown});
        }));
        samples.push_back(captioned(control, name));
        addExactConstraints(*samples.back(), columnWidth, std::nullopt);
    }
    return row(samples, 8);
}

} // namespace orvane::gallery
