#pragma once

#include "Orvane/scanning/animations/RVOCirclesViewCircleSettings.h"
#include "platform/views/NSView.h"

namespace orvane {

/// Concentric circles about the middle of the view, for decoration. Each is a thin line, a ring inside it in a
/// gradient from an inner to an outer colour, and a band of shadow just outside it.
///
/// The view draws when it is asked to display: give it its list, then call `setNeedsDisplay`.
///
/// - Shows: the circles of its list.
/// - States: none.
/// - Keys: none.
/// - Accessibility: none of its own; it is decoration.
/// - Reports: none.
/// - Owner: the screen that shows it.
class RVOCirclesView : public NSView {
public:
    explicit RVOCirclesView(const CGRect& frame = {});

    const std::vector<Ref<RVOCirclesViewCircleSettings>>& circles() const { return circles_; }
    /// Keeps the list from the largest radius to the smallest, those of equal radius in the order given, so that
    /// smaller circles are painted over larger ones.
    void setCircles(std::vector<Ref<RVOCirclesViewCircleSettings>> circles);

protected:
    void draw(CGContext& context) override;

private:
    std::vector<Ref<RVOCirclesViewCircleSettings>> circles_;
};

} // namespace orvane
