#include "platform/gpu/MTLRenderPipelineState.h"

#include "platform/gpu/private/GLContext.h"

namespace orvane {
namespace {

void attachStage(GLuint program, GLenum stage, const MTLFunction& function) {
    const std::string text = std::string("#version 300 es\n#define ") +
                             (stage == GL_VERTEX_SHADER ? "VERTEX_STAGE" : "FRAGMENT_STAGE") + "\n#define " +
                             function.name + " main\nprecision highp float;\n" + function.source;
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It goes with the program.
}

GLenum toGL(MTLBlendFactor factor) {
    constexpr GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA};
    return factors[static_cast<int>(factor)];
}

} // namespace

Ref<MTLRenderPipelineState> MTLRenderPipelineState::create(Ref<MTLDevice> device,
                                                           const MTLRenderPipelineDescriptor& descriptor) {
    const auto state = make<MTLRenderPipelineState>(std::move(device), descriptor.colorAttachment);
    return state->link(descriptor) ? state : nullptr;
}

MTLRenderPipelineState::MTLRenderPipelineState(Ref<MTLDevice> device,
                                               MTLRenderPipelineDescriptor::ColorAttachment blending)
    : device_(std::move(device)), blending_(blending) {}

MTLRenderPipelineState::~MTLRenderPipelineState() {
    if (const GLContext::Turn turn{device_->context()})
        glDeleteProgram(program_);
}

bool MTLRenderPipelineState::link(const MTLRenderPipelineDescriptor& descriptor) {
    const GLContext::Turn turn(device_->context());
    if (!turn)
        return false;
    program_ = glCreateProgram();
    attachStage(program_, GL_VERTEX_SHADER, descriptor.vertexFunction);
    attachStage(program_, GL_FRAGMENT_SHADER, descriptor.fragmentFunction);
    glLinkProgram(program_);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
    return isLinked;
}

void MTLRenderPipelineState::use() const {
    glUseProgram(program_);
    (blending_.isBlendingEnabled ? glEnable : glDisable)(GL_BLEND);
    glBlendFuncSeparate(toGL(blending_.sourceRGBBlendFactor), toGL(blending_.destinationRGBBlendFactor),
                        toGL(blending_.sourceAlphaBlendFactor), toGL(blending_.destinationAlphaBlendFactor));
}

} // namespace orvane
