#pragma once

#include "platform/layers/CAShapeLayer.h"
#include "platform/views/NSView.h"

namespace orvane {

/// A bubble round another view, with an arrow on its top or bottom edge.
class BRXTooltipView : public NSView {
public:
    enum class ArrowOrientations { top, bottom };

    /// The usual values for `ArrowPosition::relative`.
    struct ArrowRelativePositions {
        CGFloat rawValue;
        static const ArrowRelativePositions beginning, middle, end;
    };

    struct ArrowPosition {
        /// A share of the width, from the leading edge. The arrow keeps clear of the corners.
        static ArrowPosition relative(CGFloat fraction) { return {fraction}; }
        bool operator==(const ArrowPosition&) const = default;

        CGFloat fraction;
    };

    /// What is absent stays as it is.
    struct Settings {
        std::optional<NSColor> backgroundColor;
        std::optional<CGFloat> arrowHeight, arrowWidth, cornerRadius;
    };
    struct Style {
        void apply(const Settings& settings) const;
        BRXTooltipView& view;
    };

    BRXTooltipView();

    Style style() { return {*this}; }
    ArrowOrientations arrowOrientation() const { return arrowOrientation_; }
    void setArrowOrientation(ArrowOrientations orientation);
    ArrowPosition arrowPosition() const { return arrowPosition_; }
    void setArrowPosition(ArrowPosition position);
    /// Turns and moves the arrow towards a view in the same window at the top.
    void pointAt(const NSView& target);

    /// Fills the bubble, whose size it decides.
    const Ref<NSView>& nestedView() const { return nestedView_; }
    void setNestedView(Ref<NSView> view);

    void setFrameSize(CGSize size) override;

protected:
    void updateLayer() override;

private:
    void updateInsets();
    CGPath outline() const;

    Ref<CAShapeLayer> bubble_ = make<CAShapeLayer>();
    Ref<NSView> nestedView_;
    Ref<NSLayoutConstraint> topInset_, bottomInset_;
    ArrowOrientations arrowOrientation_ = ArrowOrientations::top;
    ArrowPosition arrowPosition_{0.5};
    NSColor backgroundColor_;
    CGFloat arrowHeight_ = 6;
    CGFloat arrowWidth_ = 14;
    CGFloat cornerRadius_ = 10;
};

inline constexpr BRXTooltipView::ArrowRelativePositions BRXTooltipView::ArrowRelativePositions::beginning{0.15};
inline constexpr BRXTooltipView::ArrowRelativePositions BRXTooltipView::ArrowRelativePositions::middle{0.5};
inline constexpr BRXTooltipView::ArrowRelativePositions BRXTooltipView::ArrowRelativePositions::end{0.85};

} // namespace orvane
