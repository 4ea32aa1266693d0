#pragma once

#include "host/BrenvaUIKit/progress/BRXLineStyle.h"
#include "platform/views/NSView.h"

namespace orvane {

/// What bars and rings share: a track, and a line over the part of it that is done.
class BRXProgressView : public NSView {
public:
    CGFloat progress() const { return progress_; }
    /// Limited to 0 to 1. It shows at once.
    void setProgress(CGFloat progress);

    const BRXLineStyle& progressLine() const { return progressLine_; }
    void setProgressLine(BRXLineStyle line);
    const BRXLineStyle& backgroundLine() const { return backgroundLine_; }
    void setBackgroundLine(BRXLineStyle line);

    void setFrameSize(CGSize size) override;
    NSAccessibilityValue accessibilityValue() const override { return progress_; }

protected:
    struct Track {
        CGPath path;
        CGFloat length{};
        bool isClosed{};
    };

    BRXProgressView();

    /// The middle of both lines, from where progress starts.
    virtual Track track() const = 0;
    /// That of the wider line.
    CGFloat thickness() const;
    const Ref<CAShapeLayer>& trackLayer() const { return trackLayer_; }
    const Ref<CAShapeLayer>& progressLayer() const { return progressLayer_; }
    /// Runs without implicit animations.
    virtual void updateLines();
    void updateLayer() override;

private:
    CGFloat progress_ = 0;
    BRXLineStyle progressLine_, backgroundLine_;
    Ref<CAShapeLayer> trackLayer_ = make<CAShapeLayer>();
    Ref<CAShapeLayer> progressLayer_ = make<CAShapeLayer>();
};

} // namespace orvane
