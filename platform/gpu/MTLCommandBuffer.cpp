/*
 * Runs the recorded passes in order within one turn of the device's context, then gives the layer
 * the picture read back from its drawable.
 */
#include "platform/gpu/MTLCommandBuffer.h"

#include "platform/gpu/private/GLContext.h"
#include "platform/gpu/private/PicturePass.h"

namespace orvane {

Ref<MTLRenderCommandEncoder> MTLCommandBuffer::makeRenderCommandEncoder(const MTLRenderPassDescriptor& pass) {
    return pass.texture ? encoders_.emplace_back(make<MTLRenderCommandEncoder>(pass)) : nullptr;
}

void MTLCommandBuffer::commit() {
    // Without a picture, the layer keeps showing its earlier frame.
    if (const CGImage picture = execute())
        drawable_->layer->show(picture);
    // Lets go of the textures, and a second commit has nothing to repeat.
    encoders_.clear();
    drawable_.reset();
}

CGImage MTLCommandBuffer::execute() const {
    const GLContext::Turn turn(device_->context());
    if (!turn)
        return {};
    PicturePass& picturePass = device_->context().picturePass();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    CGImage picture;
    for (const auto& encoder : encoders_) {
        const MTLTexture& target = *encoder->pass_.texture;
        const bool isShown = drawable_ && drawable_->texture == &target;
        // The last pass into the drawable can draw the picture itself, which saves a pass over every pixel. Nothing
        // later samples the drawable, so it need not hold what was drawn.
        if (isShown && encoder == encoders_.back() && encoder->canWritePicture() &&
            picturePass.bindTarget(target.width(), target.height())) {
            encoder->execute(true, picturePass.encodedSampler());
            picture = picturePass.readTarget(target.width(), target.height());
            break;
        }
        // `picturePass` may have left its own framebuffer bound, so ours is bound again for each
        // pass.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.handle(), 0);
        // A texture that can't be drawn into costs only its own pass.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            continue;
        encoder->execute(false);
        // If several passes draw into the drawable, the last one read replaces the earlier
        // pictures.
        if (isShown)
            picture = picturePass.read(target);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return picture;
}

} // namespace orvane
