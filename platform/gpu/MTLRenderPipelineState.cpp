#include "platform/gpu/MTLRenderPipelineState.h"

#include "platform/gpu/private/GLContext.h"

#include <string_view>

namespace orvane {
namespace {

/// Compiles `function` as `entry`; `after` may then define `main` around it.
void attachStage(GLuint program, GLenum stage, const MTLFunction& function, std::string_view entry = "main",
                 std::string_view after = {}) {
    const std::string text = std::string("#version 300 es\n#define ") +
                             (stage == GL_VERTEX_SHADER ? "VERTEX_STAGE" : "FRAGMENT_STAGE") + "\n#define " +
                             function.name + " " + std::string(entry) + "\nprecision highp float;\n" + function.source +
                             "\n" + std::string(after);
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

/// Follows a fragment stage whose entry is `shadedFragment`, once `SHADE` names its colour and `RGB_WEIGHT` and
/// `ALPHA_WEIGHT` give the blending's weights of the fragment. Where `SAMPLED_ENCODED` is defined, the textures gave
/// their colours as they are stored, already encoded, and the blending only premultiplies, which the picture undoes
/// before it encodes: the colour then goes on as it was sampled.
constexpr std::string_view pictureConversion = R"(
void main() {
    shadedFragment();
#ifdef SAMPLED_ENCODED
    vec4 stored = clamp(SHADE, 0.0, 1.0);
    vec3 encoded = stored.rgb;
#else
    vec4 stored = clamp(vec4(SHADE.rgb * RGB_WEIGHT, SHADE.a * ALPHA_WEIGHT), 0.0, 1.0);
    vec3 straight = stored.a > 0.0 ? min(stored.rgb / stored.a, vec3(1.0)) : vec3(0.0);
    vec3 encoded = mix(straight * 12.92, 1.055 * pow(straight, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), straight));
#endif
    SHADE = vec4(encoded.bgr * stored.a, stored.a);
}
)";

/// The weight of a fragment's component, as the conversion to the picture works it out.
const char* weight(MTLBlendFactor factor) {
    constexpr const char* weights[] = {"0.0", "1.0", "SHADE.a"};
    return weights[static_cast<int>(factor)];
}

/// The name of the only colour the fragment stage writes, or none where the driver can't tell it.
std::string outputOf(GLuint program) {
    glGetError(); // An earlier failure is not this query's.
    GLint count = 0;
    glGetProgramInterfaceiv(program, GL_PROGRAM_OUTPUT, GL_ACTIVE_RESOURCES, &count);
    char name[256] = {};
    GLsizei length = 0;
    if (count == 1)
        glGetProgramResourceName(program, GL_PROGRAM_OUTPUT, 0, sizeof name, &length, name);
    return glGetError() == GL_NO_ERROR && length > 0 ? std::string(name, static_cast<std::size_t>(length)) : "";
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

bool MTLRenderPipelineState::onlyPremultiplies() const {
    return blending_.isBlendingEnabled && blending_.sourceRGBBlendFactor == MTLBlendFactor::sourceAlpha &&
           blending_.sourceAlphaBlendFactor == MTLBlendFactor::one && !readsDestination();
}

bool MTLRenderPipelineState::readsDestination() const {
    return blending_.isBlendingEnabled && (blending_.destinationRGBBlendFactor != MTLBlendFactor::zero ||
                                           blending_.destinationAlphaBlendFactor != MTLBlendFactor::zero);
}

MTLRenderPipelineState::~MTLRenderPipelineState() {
    if (const GLContext::Turn turn{device_->context()}) {
        glDeleteProgram(program_);
        glDeleteProgram(pictureProgram_);
        glDeleteProgram(encodedPictureProgram_);
    }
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
    if (isLinked) {
        const std::string output = outputOf(program_);
        pictureProgram_ = linkPictureProgram(descriptor, output, false);
        if (pictureProgram_ && onlyPremultiplies())
            encodedPictureProgram_ = linkPictureProgram(descriptor, output, true);
    }
    return isLinked;
}

unsigned MTLRenderPipelineState::linkPictureProgram(const MTLRenderPipelineDescriptor& descriptor,
                                                    const std::string& output, bool samplesEncoded) const {
    if (output.empty() || readsDestination())
        return 0;
    // The rows go from the top, as a picture's do, so the first row read back is the picture's first.
    constexpr std::string_view flipped = "void main() { placedVertex(); gl_Position.y = -gl_Position.y; }\n";
    // What blending would have stored in an sRGB target, and what the picture then holds: the colour premultiplied
    // after encoding, with blue first.
    const bool blends = blending_.isBlendingEnabled;
    const std::string converted = "#define SHADE " + output + "\n#define RGB_WEIGHT " +
                                  (blends ? weight(blending_.sourceRGBBlendFactor) : "1.0") +
                                  "\n#define ALPHA_WEIGHT " +
                                  (blends ? weight(blending_.sourceAlphaBlendFactor) : "1.0") + "\n" +
                                  (samplesEncoded ? "#define SAMPLED_ENCODED\n" : "") + std::string(pictureConversion);
    GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, descriptor.vertexFunction, "placedVertex", flipped);
    attachStage(program, GL_FRAGMENT_SHADER, descriptor.fragmentFunction, "shadedFragment", converted);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glDeleteProgram(program);
        program = 0;
    }
    return program;
}

unsigned MTLRenderPipelineState::use(bool writesPicture, bool samplesEncoded) const {
    if (writesPicture) {
        const GLuint program = samplesEncoded ? encodedPictureProgram_ : pictureProgram_;
        glUseProgram(program);
        glDisable(GL_BLEND);
        return program;
    }
    glUseProgram(program_);
    (blending_.isBlendingEnabled ? glEnable : glDisable)(GL_BLEND);
    glBlendFuncSeparate(toGL(blending_.sourceRGBBlendFactor), toGL(blending_.destinationRGBBlendFactor),
                        toGL(blending_.sourceAlphaBlendFactor), toGL(blending_.destinationAlphaBlendFactor));
    return program_;
}

} // namespace orvane
