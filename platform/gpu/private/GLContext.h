#pragma once

#include "platform/gpu/private/GLFunctions.h"

#include <EGL/egl.h>

#include <memory>
#include <mutex>

namespace orvane {

class PicturePass;

/// An OpenGL ES 3 context that needs no display and no window. Threads take turns with it.
class GLContext {
public:
    /// Gives the calling thread the context until the end of the scope, and then the one it had before. Not nestable.
    class Turn {
    public:
        explicit Turn(const GLContext& context);
        ~Turn();

        /// False when the driver refused. No GL call may be made then: it would reach the host's context.
        explicit operator bool() const { return isCurrent_; }

    private:
        std::lock_guard<std::mutex> lock_;
        EGLDisplay display_;
        EGLDisplay formerDisplay_ = eglGetCurrentDisplay();
        EGLContext formerContext_ = eglGetCurrentContext();
        EGLSurface formerDraw_ = eglGetCurrentSurface(EGL_DRAW);
        EGLSurface formerRead_ = eglGetCurrentSurface(EGL_READ);
        bool isCurrent_;
    };

    /// Starts the driver. Null when there is none that will do.
    static std::unique_ptr<GLContext> create();

    GLContext(EGLDisplay display, EGLContext context);
    /// The last context stops the driver, and with it the driver's threads.
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    /// Made on first use, and only during a turn.
    PicturePass& picturePass() const;

private:
    EGLDisplay display_;
    EGLContext context_;
    mutable std::unique_ptr<PicturePass> picturePass_;
};

} // namespace orvane
