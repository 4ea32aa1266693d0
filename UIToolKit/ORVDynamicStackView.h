#pragma once

#include "platform/views/NSStackView.h"

namespace orvane {

/// A value for each orientation of a stack.
template <class T>
struct OrientationPair {
    T horizontal;
    T vertical;

    const T& operator[](NSUserInterfaceLayoutOrientation orientation) const {
        return orientation == NSUserInterfaceLayoutOrientation::horizontal ? horizontal : vertical;
    }
    bool operator==(const OrientationPair&) const = default;
};

/// A stack that leaves its preferred orientation when its views no longer fit, and returns to it when they do.
///
/// It is horizontal until its first layout. The room it measures against is `limit`, or else its own width.
class ORVDynamicStackView : public NSStackView {
public:
    explicit ORVDynamicStackView(const CGRect& frame = {});
    ORVDynamicStackView(NSUserInterfaceLayoutOrientation preferredOrientation, std::optional<CGFloat> limit);

    const OrientationPair<NSLayoutAttribute>& alignmentDynamic() const { return alignmentDynamic_; }
    void setAlignmentDynamic(OrientationPair<NSLayoutAttribute> alignment);
    const OrientationPair<NSStackViewDistribution>& distributionDynamic() const { return distributionDynamic_; }
    void setDistributionDynamic(OrientationPair<NSStackViewDistribution> distribution);
    const OrientationPair<CGFloat>& spacingDynamic() const { return spacingDynamic_; }
    void setSpacingDynamic(OrientationPair<CGFloat> spacing);

    void setOrientation(NSUserInterfaceLayoutOrientation orientation) override;
    /// Does nothing: the stack has one spacing for each orientation.
    void setCustomSpacing(CGFloat, const NSView&) override {}

protected:
    void layout() override;

private:
    /// All that a decision about the orientation rests on.
    struct Measurement {
        NSUserInterfaceLayoutOrientation orientation;
        CGFloat available;
        CGFloat required;
        std::vector<CGFloat> lengths;

        bool operator==(const Measurement&) const = default;
    };

    void applyDynamicValues();
    Measurement measure() const;

    NSUserInterfaceLayoutOrientation preferredOrientation_ = NSUserInterfaceLayoutOrientation::horizontal;
    std::optional<CGFloat> limit_;
    OrientationPair<NSLayoutAttribute> alignmentDynamic_{NSLayoutAttribute::centerY, NSLayoutAttribute::leading};
    OrientationPair<NSStackViewDistribution> distributionDynamic_{NSStackViewDistribution::gravityAreas,
                                                                  NSStackViewDistribution::gravityAreas};
    OrientationPair<CGFloat> spacingDynamic_{8, 8};
    /// What the last layout measured, if it returned to the preferred orientation on the strength of it.
    std::optional<Measurement> returnedAt_;
    /// The stack stays as it is while it measures this, as it has found that switching only leads back here.
    std::optional<Measurement> restingAt_;
};

} // namespace orvane
