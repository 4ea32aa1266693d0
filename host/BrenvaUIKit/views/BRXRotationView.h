#pragma once

#include "host/BrenvaUIKit/animation/BRXPropertyAnimatableView.h"
#include "platform/core/runloop/Clock.h"

#include <limits>

namespace orvane {

/// An angle, anticlockwise. The names say where something that points to the right then points.
struct BRXRotation {
    CGFloat degrees = 0;

    static const BRXRotation zero, up, down;

    bool operator==(const BRXRotation&) const = default;
};

inline constexpr BRXRotation BRXRotation::zero{0};
inline constexpr BRXRotation BRXRotation::up{90};
inline constexpr BRXRotation BRXRotation::down{-90};

/// Turns its content about its centre, by a fixed angle or round and round. The view itself stays as it is. A
/// subclass may give it properties that glide.
class BRXRotationView : public BRXPropertyAnimatableView {
public:
    explicit BRXRotationView(const CGRect& frame = {});

    /// Fills the view. All that is in it turns.
    const Ref<NSView>& contentView() const { return contentView_; }
    /// Makes `view` all that is in the content view.
    void setContent(Ref<NSView> view);

    BRXRotation rotation() const { return rotation_; }
    /// Turns smoothly while the view is in a window.
    void setRotation(BRXRotation rotation);

    /// `phase` is the share of a turn to start at. Does nothing while the content is spinning.
    void startSpinning(TimeInterval duration = 1, CGFloat phase = 0,
                       double repeatCount = std::numeric_limits<double>::infinity(), bool clockwise = true);
    void stopSpinning();
    bool isSpinning() const;

protected:
    /// The angle to draw for a rotation, in radians.
    virtual CGFloat angleOf(BRXRotation rotation) const;
    void updateLayer() override;

private:
    void showRotation();

    Ref<NSView> contentView_ = make<NSView>();
    BRXRotation rotation_;
};

} // namespace orvane
