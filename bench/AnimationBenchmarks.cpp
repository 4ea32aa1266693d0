// One tick of an animation whose frames are loaded, against the least that OpenGL and Qt need to show such a frame:
// the same picture, premultiplied, in Qt's order of bytes and with its rows from the top.

#include "AnimatedImage/AIAnimationView.h"
#include "bench/Benchmark.h"
#include "platform/views/NSWindow.h"

#include <QPainter>
#include <QWidget>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace orvane::bench {
namespace {

// Two frames suffice for every step to change the picture.
constexpr int side = 512, frameCount = 2;
constexpr float framerate = 30;

/// Has clear, translucent and opaque pixels, as real frames do.
CGImage drawFrame(std::int64_t index) {
    return CGContext::render({side, side}, 1, [&](CGContext& context) {
        const CGRect whole{0, 0, side, side};
        // Frame 0 gets an inner ellipse 320 wide (512 - 2 * 96) and frame 1 one of 256 (512 - 2 *
        // 128). The corners stay clear in both.
        const CGFloat inset = 96 + 32 * static_cast<CGFloat>(index);
        context.fill(CGPath::ellipse(whole), {0.2, 0.5, 1, 0.3});
        context.fill(CGPath::ellipse(whole.insetBy(inset, inset)), {0.2, 0.5, 1});
    });
}

class OurAnimation {
public:
    OurAnimation() {
        const auto procedure = [](std::int64_t index, double, auto completion) { completion(drawFrame(index)); };
        view_->setAsset(make<AIAsset>(procedure, AIProcedureAssetSource::Format{side, side, frameCount, framerate}));
        window_->setContentView(view_);
        window_->makeKeyAndOrderFront();
        view_->animate(AIConstantAnimation(), AIRepeatMode::indefinetly);
        // Lets the animation handle its start without any time passing, so that the first frame is
        // painted before anything is timed.
        clock_.advance(0);
        finishPainting();
    }

    double showNextFrame() {
        const std::int64_t before = view_->currentFrameIndex();
        const double seconds = secondsTaken([this] {
            // One step is exactly one frame long, 1/30 of a second.
            clock_.advance(1 / static_cast<double>(framerate));
            finishPainting();
        });
        // With two frames, a step that skipped one would land on the same index again, so this
        // catches that as well as a standstill.
        if (view_->currentFrameIndex() == before || !view_->pixelSize())
            fail("The animation did not show a new frame");
        return seconds;
    }

    Outcome outcome() const { return {{1.0 * view_->currentFrameIndex()}, shownPicture(*window_)}; }
    /// What lies under the frame where it is clear.
    QColor background() const { return shownPicture(*window_).pixelColor(0, 0); }

private:
    // Declared before the view and the window, so it is constructed ahead of them and destroyed
    // after them.
    ManualClock clock_;
    Ref<AIAnimationView> view_ = make<AIAnimationView>();
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{side, side});
};

/// Uses the display that the animation has started. The shader turns each pixel into the picture's form as it draws
/// it: red and blue change places, and the colour is multiplied by alpha as it is encoded.
class BareGL final : public QWidget {
public:
    // Does all the setup that should stay out of the timing: the context, the shaders, both frames
    // as textures and the framebuffer to draw into. The background shows through wherever a frame
    // is clear or translucent, so it has to equal the one behind our animation for the pictures to
    // match.
    explicit BareGL(const QColor& background) {
        QPalette palette;
        palette.setColor(QPalette::Window, background);
        setPalette(palette);
        setAutoFillBackground(true);
        constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // No config is needed, since the context never gets a surface and draws only into its own
        // framebuffer.
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (!makeCurrent(context_))
            fail("There is no OpenGL ES 3 context");
        useProgram();
        for (int index = 0; index < frameCount; ++index)
            frames_[index] = makeTexture(texelsOf(drawFrame(index)).bits());
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // The null texels allocate the target's storage without filling it.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, makeTexture(nullptr), 0);
        glViewport(0, 0, side, side);
        // Leaves no context current on this thread, so that GL calls made elsewhere cannot land in
        // this one. Each step takes the context again and gives it back.
        makeCurrent(EGL_NO_CONTEXT);
        resize(side, side);
        show();
    }

    ~BareGL() override { eglDestroyContext(display_, context_); }

    double showNextFrame() {
        makeCurrent(context_);
        const double seconds = secondsTaken([this] {
            glClear(GL_COLOR_BUFFER_BIT);
            // The count goes up before it is used, so the first step shows frame 1, just as our
            // animation moves on from frame 0.
            glBindTexture(GL_TEXTURE_2D, frames_[++shownCount_ % frameCount]);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            // Reading back waits for the draw to finish, so the GPU's work falls within the
            // measured time. A row is 512 * 4 bytes in both the framebuffer and the image, so no
            // padding comes between rows.
            glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, picture_.bits());
            // Paints before it returns, whereas `update` would only schedule the painting.
            repaint();
        });
        // The middle lies in the opaque ellipse of both frames, so a clear pixel there means that
        // nothing was drawn.
        if (glGetError() != GL_NO_ERROR || qAlpha(picture_.pixel(side / 2, side / 2)) == 0)
            fail("The bare draw failed");
        makeCurrent(EGL_NO_CONTEXT);
        return seconds;
    }

    // The first value is the index of the frame on show, which must equal the one that our
    // animation reports.
    Outcome outcome() { return {{1.0 * (shownCount_ % frameCount)}, shownPicture(*this)}; }

private:
    // The texels keep straight alpha, because the shader does the multiplying.
    static QImage texelsOf(const CGImage& image) {
        QImage texels(side, side, QImage::Format_RGBA8888);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto [red, green, blue, alpha] = image.pixel(x, y);
                texels.setPixelColor(x, y, QColor::fromRgbF(red, green, blue, alpha));
            }
        }
        return texels;
    }

    static GLuint makeTexture(const void* texels) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default filter expects mipmaps. With a single level the texture would be incomplete
        // and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        return texture;
    }

    // Needs no vertex buffer: vertices 0 to 3 give (0, 0), (1, 0), (0, 1) and (1, 1), which `at *
    // 2.0 - 1.0` spreads to the corners of the viewport. The sampler is left at its initial value,
    // texture unit 0, where the frames are bound. A texel of (0.2, 0.5, 1, 0.3) comes out as (0.3,
    // 0.15, 0.06, 0.3).
    static void useProgram() {
        // The texture's first row is the picture's top, and goes to the framebuffer's bottom row, which is read first.
        const std::pair<GLenum, const char*> stages[] = {
            {GL_VERTEX_SHADER,
             "#version 300 es\nout vec2 at; void main() { at = vec2(gl_VertexID % 2, gl_VertexID / 2);"
             "gl_Position = vec4(at * 2.0 - 1.0, 0, 1); }"},
            {GL_FRAGMENT_SHADER, "#version 300 es\nprecision highp float; uniform sampler2D frame; in vec2 at;"
                                 "out vec4 color; void main() { vec4 texel = texture(frame, at);"
                                 "color = vec4(texel.bgr * texel.a, texel.a); }"},
        };
        const GLuint program = glCreateProgram();
        for (const auto& [stage, source] : stages) {
            const GLuint shader = glCreateShader(stage);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
    }

    bool makeCurrent(EGLContext context) { return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

    // EGL returns the same display for the same arguments, so no second one is opened, and this
    // class neither initializes nor terminates it.
    EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLContext context_;
    GLuint frames_[frameCount];
    int shownCount_ = 0;
    /// In Qt's fastest format, as the driver leaves it.
    QImage picture_{side, side, QImage::Format_ARGB32_Premultiplied};
};

const Registration animationFrame("animation-frame", 1.2, [] {
    const auto ours = std::make_shared<OurAnimation>();
    // Has to come after `ours`, which supplies the background and has started the display. The
    // lambdas share ownership, so each contender lives as long as its functions do.
    const auto peer = std::make_shared<BareGL>(ours->background());
    // Gets the new widget's first painting out of the way before the timing starts.
    finishPainting();
    return Comparison{{"Orvane", [ours] { return ours->showNextFrame(); }, [ours] { return ours->outcome(); }},
                      {"bare GL", [peer] { return peer->showNextFrame(); }, [peer] { return peer->outcome(); }},
                      201};
});

} // namespace
} // namespace orvane::bench
