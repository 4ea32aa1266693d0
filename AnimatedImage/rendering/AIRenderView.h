#pragma once

#include "platform/gpu/MTLCommandQueue.h"
#include "platform/views/NSView.h"

namespace orvane {

/// A view that the graphics device draws, one frame each time it needs display. A subclass encodes the drawing, and
/// is told when the view comes and goes and when its size in pixels changes.
class AIRenderView : public NSView {
public:
    using NSView::NSView;

    /// In a window and not hidden itself. A hidden ancestor makes no difference.
    bool isVisible() const { return window() && superview() && !isHidden(); }

    /// Renders one frame, if the view can draw. Otherwise the layer keeps its last picture.
    virtual void display(CALayer& layer);

    void setFrameSize(CGSize size) override;

protected:
    virtual void setupRenderView();
    virtual void didBecomeVisible() {}
    virtual void didBecomeInvisible() {}
    virtual void updateDrawableSize();
    virtual bool canDraw() const { return true; }
    virtual void drawableSizeDidChange(CAMetalLayer& /*layer*/, CGSize /*size*/) {}
    /// Makes an encoder from the pass, which clears to transparent, and ends it.
    virtual void encodeDraw(CAMetalLayer& /*layer*/, MTLCommandBuffer& /*commandBuffer*/,
                            const MTLRenderPassDescriptor& /*renderPass*/) {}

    CAMetalLayer& metalLayer() const { return *metalLayer_; }

    void didConstruct() override;
    void willDestroy() override;
    Ref<CALayer> makeBackingLayer() override { return metalLayer_; }
    void layout() override;
    void updateLayer() override;
    void viewDidMoveToWindow() override;
    void viewDidMoveToSuperview() override;
    void viewDidHide() override;
    void viewDidUnhide() override;

private:
    CGSize boundsInPixels() const;
    void renderFrame();

    Ref<CAMetalLayer> metalLayer_ = make<CAMetalLayer>();
    Ref<MTLCommandQueue> commandQueue_;
};

} // namespace orvane
