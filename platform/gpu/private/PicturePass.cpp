#include "platform/gpu/private/PicturePass.h"

#include "platform/gpu/private/GLContext.h"
#include "platform/graphics/private/QtConversions.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {
namespace {

/// Four corners of the whole target, as a strip.
constexpr const char* vertexStage = R"(#version 300 es
void main() {
    vec2 corner = vec2(gl_VertexID % 2, gl_VertexID / 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// An sRGB target blends in linear light, so it holds colours multiplied by alpha before encoding; our pictures are
// multiplied after. Each pixel is taken apart and put together again that way, with the rows from the top and blue in
// the first byte. Opaque pixels only change their order. Where the driver lets the encoded bytes be read as they are,
// a table gives the others, exactly as the encoding rounds; elsewhere they are worked out.
constexpr const char* fragmentStage = R"(
uniform highp sampler2D drawn;
uniform highp sampler2D table;
out vec4 color;

vec3 encoded(vec3 linear) {
    return mix(linear * 12.92, 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), linear));
}

void main() {
    vec2 size = vec2(textureSize(drawn, 0));
    vec4 texel = texture(drawn, vec2(gl_FragCoord.x, size.y - gl_FragCoord.y) / size);
#ifdef ENCODED_TEXELS
    if (texel.a >= 1.0) {
        color = texel.bgra;
        return;
    }
    ivec4 bytes = ivec4(texel * 255.0 + 0.5);
    color = vec4(texelFetch(table, ivec2(bytes.b, bytes.a), 0).r, texelFetch(table, ivec2(bytes.g, bytes.a), 0).r,
                 texelFetch(table, ivec2(bytes.r, bytes.a), 0).r, texel.a);
#else
    if (texel.a <= 0.0) {
        color = vec4(0.0);
        return;
    }
    vec3 straight = min(texel.rgb / texel.a, vec3(1.0));
    color = vec4(encoded(straight).bgr * texel.a, texel.a);
#endif
}
)";

constexpr GLenum sRGBDecode = 0x8A48, skipDecode = 0x8A4A;

bool hasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        if (const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
            extension && extension == name)
            return true;
    }
    return false;
}

double toLinear(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double toEncoded(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

/// A row for each alpha, of what each encoded component of the target comes to in the picture.
std::vector<std::uint8_t> componentTable() {
    std::vector<std::uint8_t> values(std::size_t{256} * 256);
    for (int component = 0; component < 256; ++component) {
        const double linear = toLinear(component / 255.0);
        for (int alpha = 1; alpha < 256; ++alpha) {
            const double straight = toEncoded(std::fmin(linear * 255 / alpha, 1));
            values[static_cast<std::size_t>(alpha) * 256 + component] =
                static_cast<std::uint8_t>(std::lround(straight * alpha));
        }
    }
    return values;
}

bool attach(GLuint program, GLenum stage, std::string_view prefix, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {prefix.data(), source};
    const GLint lengths[] = {static_cast<GLint>(prefix.size()), -1};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It goes with the program.
    return isCompiled;
}

} // namespace

bool PicturePass::prepare(int width, int height) {
    if (!program_) {
        program_ = glCreateProgram();
        readsEncoded_ = hasExtension("GL_EXT_texture_sRGB_decode");
        const std::string_view prefix = readsEncoded_
                                            ? "#version 300 es\nprecision highp float;\n#define ENCODED_TEXELS\n"
                                            : "#version 300 es\nprecision highp float;\n";
        GLint isLinked = GL_FALSE;
        if (attach(program_, GL_VERTEX_SHADER, "", vertexStage) &&
            attach(program_, GL_FRAGMENT_SHADER, prefix, fragmentStage)) {
            glLinkProgram(program_);
            glGetProgramiv(program_, GL_LINK_STATUS, &isLinked);
        }
        if (!isLinked) {
            glDeleteProgram(program_);
            program_ = 0;
            return false;
        }
        // Each pixel is taken from the middle of its texel, whole.
        glGenSamplers(1, &sampler_);
        glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        if (readsEncoded_)
            glSamplerParameteri(sampler_, sRGBDecode, skipDecode);
        if (readsEncoded_) {
            glGenTextures(1, &table_);
            glBindTexture(GL_TEXTURE_2D, table_);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 256, 256, 0, GL_RED, GL_UNSIGNED_BYTE, componentTable().data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        }
    }
    if (framebuffer_ && width == width_ && height == height_)
        return true;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &target_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, target_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target_);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    width_ = isComplete ? width : 0;
    height_ = isComplete ? height : 0;
    return isComplete;
}

unsigned PicturePass::encodedSampler() {
    if (!std::exchange(hasEncodedSampler_, true) && hasExtension("GL_EXT_texture_sRGB_decode")) {
        glGenSamplers(1, &encodedSampler_);
        glSamplerParameteri(encodedSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(encodedSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(encodedSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(encodedSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(encodedSampler_, sRGBDecode, skipDecode);
    }
    return encodedSampler_;
}

bool PicturePass::bindTarget(int width, int height) {
    if (!prepare(width, height))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

CGImage PicturePass::readTarget(int width, int height) {
    // The picture before last is usually shown no more, and its memory is used again rather than mapped afresh.
    std::shared_ptr<CGImage::Storage>& picture = pictures_[nextPicture_];
    nextPicture_ = (nextPicture_ + 1) % std::size(pictures_);
    if (!picture || picture.use_count() > 1 || !picture->pixels.isDetached() ||
        picture->pixels.size() != QSize(width, height)) {
        picture = std::make_shared<CGImage::Storage>(QImage(width, height, QImage::Format_ARGB32_Premultiplied));
        if (picture->pixels.isNull()) {
            picture = nullptr;
            return {};
        }
    }
    // A row of the picture is as many bytes as its pixels, so they arrive in place.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels.bits());
    return CGImage(picture);
}

CGImage PicturePass::read(const MTLTexture& drawn) {
    const int width = drawn.width(), height = drawn.height();
    GLint formerFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &formerFramebuffer);
    CGImage picture;
    if (prepare(width, height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, width, height);
        glDisable(GL_BLEND);
        glUseProgram(program_);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, table_);
        glUniform1i(glGetUniformLocation(program_, "table"), 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, drawn.handle());
        glUniform1i(glGetUniformLocation(program_, "drawn"), 0);
        glBindSampler(0, sampler_);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindSampler(0, 0);
        picture = readTarget(width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(formerFramebuffer));
    return picture;
}

} // namespace orvane
