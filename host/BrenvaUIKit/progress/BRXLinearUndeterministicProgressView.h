#pragma once

#include "host/BrenvaUIKit/animation/BRXEndlessAnimation.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/views/NSView.h"

namespace orvane {

/// A thin bar along which a stroke sweeps to and fro, for work of unknown length. At rest it is only its track.
class BRXLinearUndeterministicProgressView : public NSView, public BRXEndlessAnimation {
public:
    BRXLinearUndeterministicProgressView();

    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, 2}; }
    void setFrameSize(CGSize size) override;

protected:
    void updateAnimations() override;

private:
    Ref<CAShapeLayer> stroke_ = make<CAShapeLayer>();
};

} // namespace orvane
