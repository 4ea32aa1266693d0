#pragma once

#include "platform/graphics/CGContext.h"

#include <QImage>
#include <QPainter>

#include <list>

namespace orvane {

/// What a `CGContext` is made of. Device space is the pixels of the bottom sheet, with y down.
struct CGContext::Canvas {
    struct State {
        CGAffineTransform toDevice;
        QRect clip;
        bool isFlipped = false;
        CGColor fillColor = CGColor::black();
        CGColor strokeColor = CGColor::black();
        StrokeStyle stroke;
        CGFloat alpha = 1;
        CGBlendMode blendMode = CGBlendMode::normal;
        bool antialias = true;
    };

    /// A bitmap that covers `area` of device space.
    struct Sheet {
        /// Clear pixels of its own.
        explicit Sheet(QRect area);
        /// Borrows the pixels, which stay as they are, and must outlive the sheet.
        Sheet(QRect area, QImage borrowed);

        QRect area;
        QImage pixels;
        QPainter painter;
    };

    /// Paints over `pixels` in place, at `scale` pixels a point, with y up from the bottom of `size`. Null for pixels
    /// in a format of another kind.
    static std::unique_ptr<Canvas> over(QImage& pixels, CGSize size, CGFloat scale);

    /// The painter of the top sheet, set up from the state. Null when nothing can be seen.
    QPainter* painter() { return painter(state.toDevice); }
    QPainter* painter(const CGAffineTransform& toDevice);
    /// The whole pixels of the clip that `rect` touches.
    QRect devicePixels(const CGRect& rect) const;

    State state;
    std::vector<State> saved;
    std::list<Sheet> sheets;
    CGPath path;
    /// The clip that the top sheet's painter has.
    std::optional<QRect> appliedClip;
};

} // namespace orvane
