#pragma once

#include "host/BrenvaUIKit/progress/BRXProgressView.h"
#include "host/BrenvaUIKit/settings/BRXGradient.h"
#include "platform/layers/CAGradientLayer.h"

namespace orvane {

/// A bar that fills from its leading end. It is as high as its lines; its width is up to the layout.
class BRXLinearProgressView : public BRXProgressView {
public:
    /// A round bar has round ends whatever caps its lines have.
    enum class BarStyle { plain, round };

    BarStyle barStyle() const { return barStyle_; }
    void setBarStyle(BarStyle style);
    /// Spans the whole bar, and takes the place of the progress line's colour.
    const std::optional<BRXGradient>& progressGradient() const { return progressGradient_; }
    void setProgressGradient(std::optional<BRXGradient> gradient);

    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, thickness()}; }

protected:
    Track track() const override;
    void updateLines() override;

private:
    bool isRightToLeft() const;

    BarStyle barStyle_ = BarStyle::plain;
    std::optional<BRXGradient> progressGradient_;
    Ref<CAGradientLayer> gradientLayer_;
};

} // namespace orvane
