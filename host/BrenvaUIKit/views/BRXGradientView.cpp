/*
 * Two gradient layers lie in one view, the radial over the linear, and both are given the view's
 * bounds whenever its size is set.
 */
#include "host/BrenvaUIKit/views/BRXGradientView.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"
#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane {

BRXGradientView::BRXGradientView() {
    layer()->addSublayer(linear_);
    layer()->addSublayer(radial_);
    const BRXGradient wash{{colors::mix(brx::background(), brx::main(), 0.06), brx::background()}};
    // The wash ends at y 0.4, six tenths of the height from its start at y 1. Past the end its
    // last colour, the plain background, carries on.
    style().apply({.linearSettings = BRXLinearGradientSettings{wash, {0.5, 1}, {0.5, 0.4}}});
}

void BRXGradientView::Style::apply(const Settings& settings) const {
    CATransaction::withoutActions([&] {
        if (settings.linearSettings)
            settings.linearSettings->applyTo(*view.linear_);
        if (settings.radialSettings)
            settings.radialSettings->applyTo(*view.radial_);
    });
}

void BRXGradientView::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    // Without this the layers would glide to their new frames and trail behind the view during a
    // resize.
    CATransaction::withoutActions([&] {
        linear_->setFrame(bounds());
        radial_->setFrame(bounds());
    });
}

} // namespace orvane
