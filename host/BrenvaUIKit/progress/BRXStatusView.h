#pragma once

#include "host/BrenvaUIKit/animation/BRXAnimatable.h"
#include "platform/core/runloop/Clock.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/views/NSView.h"

namespace orvane {

namespace BRXComponentType::BRXStatusView {
/// The symbol on a disc, in a ring, or on its own.
enum class SecondaryType { filled, stroked, symbolOnly };
/// Meant for 16, 24 and 48 points.
enum class Layout { small, medium, large };
/// In the colour of the state.
enum class ColorScheme { colored };
} // namespace BRXComponentType::BRXStatusView

struct BRXStatusViewSettings {
    NSColor backgroundColor;
    NSColor symbolColor;
    NSColor borderColor;
    /// The symbol's share of the diameter.
    CGFloat symbolRatio = 0.5;
    CGFloat borderWidth = 0;
    CGFloat symbolWidth = 2;
    /// Between the circle and the bounds.
    CGFloat padding = 0;

    bool operator==(const BRXStatusViewSettings&) const = default;
};

/// A round mark that says how something went. It is whole at rest; animating draws it afresh.
class BRXStatusView : public NSView, public BRXAnimatable {
public:
    enum class State { success, info, attention, warning, failure };
    using SecondaryType = BRXComponentType::BRXStatusView::SecondaryType;
    using Layout = BRXComponentType::BRXStatusView::Layout;
    using ColorScheme = BRXComponentType::BRXStatusView::ColorScheme;

    static constexpr TimeInterval animationDuration = 0.5;

    /// Filled and medium at first.
    explicit BRXStatusView(State state);

    State state() const { return state_; }
    const BRXStatusViewSettings& settings() const { return settings_; }
    void apply(SecondaryType secondaryType, Layout layout, ColorScheme scheme = ColorScheme::colored);
    void apply(const BRXStatusViewSettings& statusViewSettings);

    /// The handler gets `finish` when the time is up, whatever has become of the view or its animation.
    void startAnimatingWithPhaseHandler(PhaseHandler handler) override;
    void stopAnimating() override;
    void restartAnimating() override;

    CGSize intrinsicContentSize() const override { return {side_, side_}; }
    void setFrameSize(CGSize size) override;

protected:
    void updateLayer() override;

private:
    bool isAnimating() const;
    void addAnimations();

    State state_;
    BRXStatusViewSettings settings_;
    CGFloat side_ = 0;
    Ref<CAShapeLayer> circle_ = make<CAShapeLayer>();
    Ref<CAShapeLayer> symbol_ = make<CAShapeLayer>();
};

} // namespace orvane
