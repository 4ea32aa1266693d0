/*
 * Records draws with a copy of the state each needs, and replays them in OpenGL when the command
 * buffer is committed. The setters fill `next_`, `drawPrimitives` checks it and appends it to
 * `draws_`, and `execute` goes through them in order. The command buffer asks `canWritePicture`
 * first, to choose between drawing into the texture and drawing the picture directly.
 */
#include "platform/gpu/MTLRenderCommandEncoder.h"

#include "platform/gpu/private/GLContext.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// What a clear of an sRGB target to `color` comes to in the picture, as the picture programs work it out.
std::array<float, 4> pictureColor(std::array<float, 4> color) {
    const float alpha = std::clamp(color[3], 0.0f, 1.0f);
    const auto encoded = [alpha](float linear) {
        // The colour is divided by alpha before encoding and multiplied again after: linear 0.5 at
        // alpha 0.5 is 1 when straight, encodes to 1 and is stored as 0.5. An alpha of 0 gives
        // black without dividing.
        const float straight = alpha > 0 ? std::min(std::clamp(linear, 0.0f, 1.0f) / alpha, 1.0f) : 0.0f;
        return alpha * (straight <= 0.0031308f ? straight * 12.92f : 1.055f * std::pow(straight, 1 / 2.4f) - 0.055f);
    };
    return {encoded(color[2]), encoded(color[1]), encoded(color[0]), alpha};
}

} // namespace

void MTLRenderCommandEncoder::setVertexBytes(std::span<const Float2> values, int index) {
    next_.vertexInputs[index].assign(values.begin(), values.end());
}

void MTLRenderCommandEncoder::drawPrimitives(MTLPrimitiveType, int vertexStart, int vertexCount) {
    if (!next_.pipeline)
        fatalError("A draw needs a pipeline");
    for (const auto& [index, values] : next_.vertexInputs) {
        // Subtracting avoids an overflow of start plus count. With 4 values and a start of 1, a
        // count of 4 is more than the 3 left.
        if (vertexStart < 0 || vertexCount > std::ssize(values) - vertexStart)
            fatalError("A draw reaches beyond its vertices");
    }
    next_.vertexStart = vertexStart;
    next_.vertexCount = vertexCount;
    // The copy keeps later setters from changing this draw, while `next_` carries its state on to
    // the next one.
    draws_.push_back(next_);
}

bool MTLRenderCommandEncoder::canWritePicture() const {
    // A pass without draws passes too, and its clear alone makes the picture.
    return std::ranges::all_of(draws_, [](const Draw& draw) { return draw.pipeline->canWritePicture(); });
}

bool MTLRenderCommandEncoder::samplesEncoded(const Draw& draw) const {
    // Filtering at a texel's centre gives that texel alone, and decoding it and encoding it again gives it back.
    const auto isTargetSized = [this](const auto& entry) {
        const auto& texture = entry.second;
        return texture && texture->width() == pass_.texture->width() && texture->height() == pass_.texture->height();
    };
    return draw.copiesTexels && draw.pipeline->canWritePictureFromEncoded() &&
           std::ranges::all_of(draw.textures, isTargetSized);
}

void MTLRenderCommandEncoder::execute(bool writesPicture, unsigned encodedSampler) const {
    if (!isEnded_)
        fatalError("A command buffer was committed before its encoding had ended");
    glViewport(0, 0, pass_.texture->width(), pass_.texture->height());
    glClearBufferfv(GL_COLOR, 0, (writesPicture ? pictureColor(pass_.clearColor) : pass_.clearColor).data());
    for (const Draw& draw : draws_) {
        const bool encoded = writesPicture && encodedSampler && samplesEncoded(draw);
        const GLuint program = draw.pipeline->use(writesPicture, encoded);
        for (const auto& [index, texture] : draw.textures) {
            glActiveTexture(GL_TEXTURE0 + index);
            glBindTexture(GL_TEXTURE_2D, texture ? texture->handle() : 0);
            // Sampler 0 leaves the texture's own filtering in force.
            glBindSampler(index, encoded ? encodedSampler : 0);
            const std::string sampler = "texture" + std::to_string(index);
            // A name the program doesn't use has location -1, which OpenGL ignores.
            glUniform1i(glGetUniformLocation(program, sampler.c_str()), index);
        }
        for (const auto& [index, values] : draw.vertexInputs) {
            // The pointer is into main memory and is read by `glDrawArrays`, so the values must
            // stay in place until then.
            glVertexAttribPointer(index, 2, GL_FLOAT, GL_FALSE, 0, values.data());
            glEnableVertexAttribArray(index);
        }
        glDrawArrays(GL_TRIANGLE_STRIP, draw.vertexStart, draw.vertexCount);
        // Inputs left enabled would have a later draw read through this one's pointers.
        for (const auto& [index, values] : draw.vertexInputs)
            glDisableVertexAttribArray(index);
        // A sampler stays bound to its unit and would override the filtering of whatever texture
        // comes next.
        for (const auto& [index, texture] : draw.textures)
            glBindSampler(index, 0);
    }
}

} // namespace orvane
