#pragma once

#include "UIToolKit/HorizontalAlignment.h"

#include <variant>

namespace orvane {

/// Inward distances from the superview's edges.
struct HorizontalAlignmentOffsets {
    CGFloat leadingOffset = 0;
    CGFloat trailingOffset = 0;

    bool operator==(const HorizontalAlignmentOffsets&) const = default;
};

struct VerticalAlignmentOffsets {
    CGFloat topOffset = 0;
    CGFloat bottomOffset = 0;

    bool operator==(const VerticalAlignmentOffsets&) const = default;
};

/// Places a view in a way that no ready-made rule does. The constraints are returned inactive.
template <NSUserInterfaceLayoutOrientation>
class EmplacementConstraintsGenerator {
public:
    virtual NSLayoutConstraints constraints(NSView& fromView, NSView& toSuperview) const = 0;

protected:
    ~EmplacementConstraintsGenerator() = default;
};

using HorizontalEmplacementConstraintsGenerator =
    EmplacementConstraintsGenerator<NSUserInterfaceLayoutOrientation::horizontal>;
using VerticalEmplacementConstraintsGenerator =
    EmplacementConstraintsGenerator<NSUserInterfaceLayoutOrientation::vertical>;

/// How a view sits between the sides of its superview.
struct HorizontalEmplacementRule {
    struct FullContent {
        HorizontalAlignmentOffsets offsets;
        bool operator==(const FullContent&) const = default;
    };
    struct Aligned {
        HorizontalAlignment alignment;
        HorizontalAlignmentOffsets offsets;
        std::optional<CGFloat> maxWidth;
        bool operator==(const Aligned&) const = default;
    };
    using Custom = Ref<HorizontalEmplacementConstraintsGenerator>;

    static HorizontalEmplacementRule fullContent(HorizontalAlignmentOffsets offsets = {});
    /// A view at one side stretches towards the other; a centred one takes `maxWidth` where there is room.
    static HorizontalEmplacementRule aligned(HorizontalAlignment alignment, HorizontalAlignmentOffsets offsets = {},
                                             std::optional<CGFloat> maxWidth = {});
    static HorizontalEmplacementRule custom(Custom generator);

    bool operator==(const HorizontalEmplacementRule&) const = default;

    std::variant<FullContent, Aligned, Custom> value;
};

/// How a view sits between the top and the bottom of its superview.
struct VerticalEmplacementRule {
    struct FullContent {
        VerticalAlignmentOffsets offsets;
        bool operator==(const FullContent&) const = default;
    };
    struct Aligned {
        NSLayoutAttribute alignment;
        VerticalAlignmentOffsets offsets;
        std::optional<CGFloat> maxHeight;
        bool operator==(const Aligned&) const = default;
    };
    using Custom = Ref<VerticalEmplacementConstraintsGenerator>;

    static VerticalEmplacementRule fullContent(VerticalAlignmentOffsets offsets = {});
    /// Top, bottom or centre Y. The view keeps its own height.
    static VerticalEmplacementRule aligned(NSLayoutAttribute alignment, VerticalAlignmentOffsets offsets = {},
                                           std::optional<CGFloat> maxHeight = {});
    static VerticalEmplacementRule custom(Custom generator);

    bool operator==(const VerticalEmplacementRule&) const = default;

    std::variant<FullContent, Aligned, Custom> value;
};

// These return constraints that are not yet active.

NSLayoutConstraints horizontalConstraints(NSView& view, NSView& to, const HorizontalEmplacementRule& rule);
NSLayoutConstraints verticalConstraints(NSView& view, NSView& to, const VerticalEmplacementRule& rule);
NSLayoutConstraints constraints(NSView& view, NSView& to, const HorizontalEmplacementRule& horizontal,
                                const VerticalEmplacementRule& vertical);
/// A faint wish for that width, and the demand to be no wider. Nothing without a width.
NSLayoutConstraints maxWidthConstraint(NSView& view, std::optional<CGFloat> maxWidth);
NSLayoutConstraints maxHeightConstraint(NSView& view, std::optional<CGFloat> maxHeight);

/// Adds `view` to `container` and places it by the rules. `removeCurrent` empties the container first.
void emplace(NSView& container, Ref<NSView> view, const HorizontalEmplacementRule& horizontal,
             const VerticalEmplacementRule& vertical, bool removeCurrent);

} // namespace orvane
