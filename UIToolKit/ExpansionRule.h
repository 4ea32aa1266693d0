#pragma once

#include "platform/views/NSView.h"

namespace orvane {

struct DimensionExpansionRule {
    std::optional<LayoutPriority> compression;
    std::optional<LayoutPriority> hugging;

    bool operator==(const DimensionExpansionRule&) const = default;
};

/// A view's compression resistance and content hugging. What is left out stays as it is.
struct ExpansionRule {
    std::optional<DimensionExpansionRule> horizontal;
    std::optional<DimensionExpansionRule> vertical;

    bool operator==(const ExpansionRule&) const = default;
};

/// Returns the view.
NSView& set(NSView& view, const ExpansionRule& expansion);

} // namespace orvane
