#pragma once

#include "host/BrenvaUIKit/settings/BRXCornerSettings.h"
#include "host/BrenvaUIKit/settings/BRXFill.h"
#include "host/BrenvaUIKit/settings/BRXShadowSettings.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {

/// A view with a background, corners, a border and a shadow. At first it has none of them. It doesn't clip.
class BRXFillView : public NSView {
public:
    /// What is absent stays as it is.
    struct Settings {
        std::optional<BRXFill> background;
        std::optional<BRXCornerSettings> corner;
        std::optional<CACornerMask> cornerMask;
        std::optional<NSColor> borderColor;
        std::optional<CGFloat> borderWidth;
        std::optional<BRXShadowSettings> shadow;

        /// A card, as a button of the tile style looks at rest.
        static Settings tile();
    };

    /// Borrows the view: `view->style().apply({.background = brx::surface()})`.
    struct Style {
        void apply(const Settings& settings) const;
        const NSColor& background() const { return view.layer()->backgroundColor(); }
        const BRXCornerSettings& corner() const { return view.corner_; }

        BRXFillView& view;
    };

    explicit BRXFillView(const CGRect& frame = {});
    explicit BRXFillView(const Settings& settings);

    Style style() { return {*this}; }

    void setFrameSize(CGSize size) override;

private:
    void updateCornerRadius();

    /// Until there is one, the layer's own radius is left alone.
    BRXCornerSettings corner_;
    bool hasCorner_ = false;
};

} // namespace orvane
