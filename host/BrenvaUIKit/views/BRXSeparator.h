#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// A quiet line, at first horizontal and one point thick. It knows its thickness; its length is up to the layout.
class BRXSeparator : public NSView {
public:
    /// What is absent stays as it is.
    struct Settings {
        std::optional<bool> isHorizontal;
        std::optional<NSColor> color;
        std::optional<CGFloat> lineWidth;
    };

    struct Style {
        void apply(const Settings& settings) const;

        BRXSeparator& view;
    };

    BRXSeparator();

    Style style() { return {*this}; }

    CGSize intrinsicContentSize() const override;

private:
    bool isHorizontal_ = true;
    CGFloat lineWidth_ = 1;
};

} // namespace orvane
