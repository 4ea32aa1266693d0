#include "platform/gpu/private/GLContext.h"

#include "platform/core/runloop/RunLoop.h"
#include "platform/gpu/private/PicturePass.h"

#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

std::mutex driverMutex;
/// All contexts share one display, and an old one may still be going on another thread when the next is made.
int contextCount = 0;

/// EGL keeps a little state for each thread that calls it, and our background threads come and go.
void leaveThread() {
    if (!isMainThread())
        eglReleaseThread();
}

/// Mesa unloads its driver along with the display, and each time loses memory that only the driver's statics point to.
/// Left loaded, the driver still stops its threads, and starts again sooner.
void keepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        if (library.ends_with("_dri.so"))
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

GLContext::Turn::Turn(const GLContext& context)
    : lock_(driverMutex), display_(context.display_),
      isCurrent_(eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context.context_)) {}

GLContext::Turn::~Turn() {
    if (formerContext_ != EGL_NO_CONTEXT) {
        eglMakeCurrent(formerDisplay_, formerDraw_, formerRead_, formerContext_);
    } else if (isCurrent_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        leaveThread();
    }
}

std::unique_ptr<GLContext> GLContext::create() {
    const std::lock_guard lock(driverMutex);
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return nullptr;
    keepDriverLoaded();
    if (!resolveGLFunctions()) {
        if (contextCount == 0)
            eglTerminate(display);
        return nullptr;
    }

    // The choice of API belongs to the thread, and the host may have made another.
    const EGLenum formerAPI = eglQueryAPI();
    eglBindAPI(EGL_OPENGL_ES_API);
    constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    eglBindAPI(formerAPI);
    if (context == EGL_NO_CONTEXT) {
        if (contextCount == 0)
            eglTerminate(display);
        return nullptr;
    }
    ++contextCount;
    return std::make_unique<GLContext>(display, context);
}

GLContext::GLContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}

PicturePass& GLContext::picturePass() const {
    if (!picturePass_)
        picturePass_ = std::make_unique<PicturePass>();
    return *picturePass_;
}

GLContext::~GLContext() {
    const std::lock_guard lock(driverMutex);
    eglDestroyContext(display_, context_);
    if (--contextCount == 0)
        eglTerminate(display_);
    leaveThread();
}

} // namespace orvane
