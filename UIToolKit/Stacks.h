#pragma once

#include "UIToolKit/HorizontalAlignment.h"
#include "UIToolKit/ORVDynamicStackView.h"

namespace orvane {

/// What a stack is built from: `views` in one gravity, or else a list for each of the three.
template <class Alignment>
struct StackDescription {
    CGFloat spacing{};
    Alignment alignment;
    NSStackViewDistribution distribution = NSStackViewDistribution::gravityAreas;
    NSViews views;
    NSStackViewGravity gravity = NSStackViewGravity::center;
    NSViews leadingViews, centerViews, trailingViews;
};

// Every builder returns a stack that is ready for constraints, as are its views.

Ref<NSStackView> VStack(const StackDescription<HorizontalAlignment>& description);
Ref<NSStackView> HStack(const StackDescription<NSLayoutAttribute>& description);

/// Two views pushed to opposite ends.
Ref<NSStackView> RibbonStack(NSUserInterfaceLayoutOrientation preferredOrientation, CGFloat spacing, Ref<NSView> first,
                             Ref<NSView> second);

/// A pair that is left out keeps the default of `ORVDynamicStackView`.
struct DynamicStackDescription {
    NSUserInterfaceLayoutOrientation preferredOrientation;
    std::optional<CGFloat> limit;
    std::optional<OrientationPair<CGFloat>> spacing;
    std::optional<OrientationPair<NSLayoutAttribute>> alignment;
    std::optional<OrientationPair<NSStackViewDistribution>> distribution;
    NSViews views;
    NSStackViewGravity gravity = NSStackViewGravity::center;
};

/// A stack that changes orientation when its views no longer fit.
Ref<NSStackView> DStack(const DynamicStackDescription& description);

} // namespace orvane
