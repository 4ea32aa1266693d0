#include "platform/gpu/MTLRenderCommandEncoder.h"

#include "platform/gpu/private/GLContext.h"

namespace orvane {

void MTLRenderCommandEncoder::setVertexBytes(std::span<const Float2> values, int index) {
    next_.vertexInputs[index].assign(values.begin(), values.end());
}

void MTLRenderCommandEncoder::drawPrimitives(MTLPrimitiveType, int vertexStart, int vertexCount) {
    if (!next_.pipeline)
        fatalError("A draw needs a pipeline");
    for (const auto& [index, values] : next_.vertexInputs) {
        if (vertexStart < 0 || vertexCount > std::ssize(values) - vertexStart)
            fatalError("A draw reaches beyond its vertices");
    }
    next_.vertexStart = vertexStart;
    next_.vertexCount = vertexCount;
    draws_.push_back(next_);
}

void MTLRenderCommandEncoder::execute() const {
    if (!isEnded_)
        fatalError("A command buffer was committed before its encoding had ended");
    glViewport(0, 0, pass_.texture->width(), pass_.texture->height());
    glClearBufferfv(GL_COLOR, 0, pass_.clearColor.data());
    for (const Draw& draw : draws_) {
        draw.pipeline->use();
        for (const auto& [index, texture] : draw.textures) {
            glActiveTexture(GL_TEXTURE0 + index);
            glBindTexture(GL_TEXTURE_2D, texture ? texture->handle() : 0);
            const std::string sampler = "texture" + std::to_string(index);
            glUniform1i(glGetUniformLocation(draw.pipeline->program_, sampler.c_str()), index);
        }
        for (const auto& [index, values] : draw.vertexInputs) {
            glVertexAttribPointer(index, 2, GL_FLOAT, GL_FALSE, 0, values.data());
            glEnableVertexAttribArray(index);
        }
        glDrawArrays(GL_TRIANGLE_STRIP, draw.vertexStart, draw.vertexCount);
        for (const auto& [index, values] : draw.vertexInputs)
            glDisableVertexAttribArray(index);
    }
}

} // namespace orvane
