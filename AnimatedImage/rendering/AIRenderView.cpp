/*
 * Draws into a Metal layer on demand and tells subclasses when visibility or pixel size changes.
 * Construction gives the layer the shared renderer's device; after that, the window, superview and
 * hiding callbacks report visibility, while the size callbacks go through updateDrawableSize. A
 * need to display ends in display, which asks canDraw before renderFrame encodes, presents and
 * commits one command buffer.
 */
#include "AnimatedImage/rendering/AIRenderView.h"

#include "AnimatedImage/rendering/AIRenderer.h"

namespace orvane {

void AIRenderView::didConstruct() {
    NSView::didConstruct();
    setupRenderView();
}

void AIRenderView::willDestroy() {
    // This also runs for a view that is already invisible, so an override must bear repeated
    // calls.
    didBecomeInvisible();
    NSView::willDestroy();
}

void AIRenderView::setupRenderView() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    adoptBackingLayer();
    metalLayer_->setDevice(AIRenderer::shared()->device());
    if (metalLayer_->device())
        commandQueue_ = make<MTLCommandQueue>(metalLayer_->device());
    setNeedsDisplay();
}

void AIRenderView::viewDidMoveToWindow() {
    NSView::viewDidMoveToWindow();
    if (!isVisible())
        return didBecomeInvisible();
    didBecomeVisible();
    updateDrawableSize();
    // Reported even if updateDrawableSize changed nothing, so a subclass learns the size whenever
    // the view enters a window visible.
    drawableSizeDidChange(*metalLayer_, boundsInPixels());
}

void AIRenderView::viewDidMoveToSuperview() {
    NSView::viewDidMoveToSuperview();
    if (!superview())
        didBecomeInvisible();
    else if (isVisible())
        didBecomeVisible();
}

void AIRenderView::viewDidHide() {
    NSView::viewDidHide();
    if (!isVisible())
        didBecomeInvisible();
}

void AIRenderView::viewDidUnhide() {
    NSView::viewDidUnhide();
    if (isVisible())
        didBecomeVisible();
}

void AIRenderView::setFrameSize(CGSize size) {
    NSView::setFrameSize(size);
    updateDrawableSize();
}

void AIRenderView::layout() {
    NSView::layout();
    updateDrawableSize();
}

void AIRenderView::updateLayer() {
    updateDrawableSize(); // A new backing scale reaches a view as a need to display.
    display(*metalLayer_);
}

CGSize AIRenderView::boundsInPixels() const {
    // Bounds of 100 by 50 points at a scale of 2 give 200 by 100 pixels.
    const CGFloat scale = metalLayer_->contentsScale();
    return {bounds().width() * scale, bounds().height() * scale};
}

void AIRenderView::updateDrawableSize() {
    if (!window())
        return;
    const CGSize size = boundsInPixels();
    // An empty size keeps the old drawable size, and an equal one is not reported again.
    if (size.isEmpty() || size == metalLayer_->drawableSize())
        return;
    metalLayer_->setDrawableSize(size);
    drawableSizeDidChange(*metalLayer_, size);
}

void AIRenderView::display(CALayer&) {
    if (canDraw())
        renderFrame();
}

void AIRenderView::renderFrame() {
    const auto drawable = metalLayer_->nextDrawable();
    if (!drawable || !commandQueue_)
        return;
    const auto commandBuffer = commandQueue_->makeCommandBuffer();
    encodeDraw(*metalLayer_, *commandBuffer, {.texture = drawable->texture, .clearColor = {0, 0, 0, 0}});
    commandBuffer->present(*drawable);
    commandBuffer->commit();
}

} // namespace orvane
