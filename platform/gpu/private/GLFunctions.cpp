/*
 * Fills the function pointers that the header declares by asking EGL for each by name, and reports
 * whether all were found. `GLContext::create` calls it after initialising the display and before
 * making a context, and gives up on false. The pointers are shared by the whole program, so every
 * context uses the same set.
 */
#include "platform/gpu/private/GLFunctions.h"

#include <EGL/egl.h>

namespace orvane {

bool resolveGLFunctions() {
    // The initialiser of a local static runs once, even when threads arrive together. A false
    // result stays for the life of the process, so later attempts to make a context fail too.
    static const bool resolved = [] {
        bool found = true;
        // The driver gives its core functions by name as well as its extensions (EGL 1.5).
        const auto resolve = [&found]<typename Function>(Function& function, const char* name) {
            // `Function` is deduced from the pointer's own declaration, so the cast gives the type
            // that the header names.
            function = reinterpret_cast<Function>(eglGetProcAddress(name));
            // One miss keeps this false, yet the remaining names are still looked up.
            found = found && function;
        };
        // The string must match the pointer beside it: the cast hides a mix-up, and the call would
        // go to another function.
        resolve(glActiveTexture, "glActiveTexture");
        resolve(glAttachShader, "glAttachShader");
        resolve(glBindFramebuffer, "glBindFramebuffer");
        resolve(glBindRenderbuffer, "glBindRenderbuffer");
        resolve(glBindSampler, "glBindSampler");
        resolve(glBindTexture, "glBindTexture");
        resolve(glBlendFuncSeparate, "glBlendFuncSeparate");
        resolve(glCheckFramebufferStatus, "glCheckFramebufferStatus");
        resolve(glClearBufferfv, "glClearBufferfv");
        resolve(glCompileShader, "glCompileShader");
        resolve(glCreateProgram, "glCreateProgram");
        resolve(glCreateShader, "glCreateShader");
        resolve(glDeleteFramebuffers, "glDeleteFramebuffers");
        resolve(glDeleteProgram, "glDeleteProgram");
        resolve(glDeleteShader, "glDeleteShader");
        resolve(glDeleteTextures, "glDeleteTextures");
        resolve(glDisable, "glDisable");
        resolve(glDisableVertexAttribArray, "glDisableVertexAttribArray");
        resolve(glDrawArrays, "glDrawArrays");
        resolve(glEnable, "glEnable");
        resolve(glEnableVertexAttribArray, "glEnableVertexAttribArray");
        resolve(glFramebufferRenderbuffer, "glFramebufferRenderbuffer");
        resolve(glFramebufferTexture2D, "glFramebufferTexture2D");
        resolve(glGenFramebuffers, "glGenFramebuffers");
        resolve(glGenRenderbuffers, "glGenRenderbuffers");
        resolve(glGenSamplers, "glGenSamplers");
        resolve(glGenTextures, "glGenTextures");
        resolve(glGetError, "glGetError");
        resolve(glGetIntegerv, "glGetIntegerv");
        // This and `glGetProgramResourceName` came with OpenGL ES 3.1, so the header needs
        // `gl31.h`; the other functions here are in 3.0.
        resolve(glGetProgramInterfaceiv, "glGetProgramInterfaceiv");
        resolve(glGetProgramResourceName, "glGetProgramResourceName");
        resolve(glGetProgramiv, "glGetProgramiv");
        resolve(glGetShaderiv, "glGetShaderiv");
        resolve(glGetStringi, "glGetStringi");
        resolve(glGetUniformLocation, "glGetUniformLocation");
        resolve(glLinkProgram, "glLinkProgram");
        resolve(glPixelStorei, "glPixelStorei");
        resolve(glReadPixels, "glReadPixels");
        resolve(glRenderbufferStorage, "glRenderbufferStorage");
        resolve(glSamplerParameteri, "glSamplerParameteri");
        resolve(glShaderSource, "glShaderSource");
        resolve(glTexImage2D, "glTexImage2D");
        resolve(glTexParameteri, "glTexParameteri");
        resolve(glUniform1i, "glUniform1i");
        resolve(glUseProgram, "glUseProgram");
        resolve(glVertexAttribPointer, "glVertexAttribPointer");
        resolve(glViewport, "glViewport");
        return found;
    }();
    return resolved;
}

} // namespace orvane
