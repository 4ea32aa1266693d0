#pragma once

// The OpenGL ES functions that platform/gpu calls, under their own names in our namespace. They are reached through
// the driver's lookup once the first context is made rather than linked: a program that doesn't draw with the GPU, or
// not yet, doesn't load the library that holds them as it starts.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): how the header is told to declare no functions of its own
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl31.h>

namespace orvane {

/// Finds every function below in the driver that `eglInitialize` has started. False if one is missing, and then none
/// may be called. Only the first call looks; the others say what it found.
bool resolveGLFunctions();

// One more function that platform/gpu calls is a line here and one in `resolveGLFunctions`.
inline PFNGLACTIVETEXTUREPROC glActiveTexture = nullptr;
inline PFNGLATTACHSHADERPROC glAttachShader = nullptr;
inline PFNGLBINDFRAMEBUFFERPROC glBindFramebuffer = nullptr;
inline PFNGLBINDRENDERBUFFERPROC glBindRenderbuffer = nullptr;
inline PFNGLBINDSAMPLERPROC glBindSampler = nullptr;
inline PFNGLBINDTEXTUREPROC glBindTexture = nullptr;
inline PFNGLBLENDFUNCSEPARATEPROC glBlendFuncSeparate = nullptr;
inline PFNGLCHECKFRAMEBUFFERSTATUSPROC glCheckFramebufferStatus = nullptr;
inline PFNGLCLEARBUFFERFVPROC glClearBufferfv = nullptr;
inline PFNGLCOMPILESHADERPROC glCompileShader = nullptr;
inline PFNGLCREATEPROGRAMPROC glCreateProgram = nullptr;
inline PFNGLCREATESHADERPROC glCreateShader = nullptr;
inline PFNGLDELETEFRAMEBUFFERSPROC glDeleteFramebuffers = nullptr;
inline PFNGLDELETEPROGRAMPROC glDeleteProgram = nullptr;
inline PFNGLDELETESHADERPROC glDeleteShader = nullptr;
inline PFNGLDELETETEXTURESPROC glDeleteTextures = nullptr;
inline PFNGLDISABLEPROC glDisable = nullptr;
inline PFNGLDISABLEVERTEXATTRIBARRAYPROC glDisableVertexAttribArray = nullptr;
inline PFNGLDRAWARRAYSPROC glDrawArrays = nullptr;
inline PFNGLENABLEPROC glEnable = nullptr;
inline PFNGLENABLEVERTEXATTRIBARRAYPROC glEnableVertexAttribArray = nullptr;
inline PFNGLFRAMEBUFFERRENDERBUFFERPROC glFramebufferRenderbuffer = nullptr;
inline PFNGLFRAMEBUFFERTEXTURE2DPROC glFramebufferTexture2D = nullptr;
inline PFNGLGENFRAMEBUFFERSPROC glGenFramebuffers = nullptr;
inline PFNGLGENRENDERBUFFERSPROC glGenRenderbuffers = nullptr;
inline PFNGLGENSAMPLERSPROC glGenSamplers = nullptr;
inline PFNGLGENTEXTURESPROC glGenTextures = nullptr;
inline PFNGLGETERRORPROC glGetError = nullptr;
inline PFNGLGETINTEGERVPROC glGetIntegerv = nullptr;
inline PFNGLGETPROGRAMINTERFACEIVPROC glGetProgramInterfaceiv = nullptr;
inline PFNGLGETPROGRAMRESOURCENAMEPROC glGetProgramResourceName = nullptr;
inline PFNGLGETPROGRAMIVPROC glGetProgramiv = nullptr;
inline PFNGLGETSHADERIVPROC glGetShaderiv = nullptr;
inline PFNGLGETSTRINGIPROC glGetStringi = nullptr;
inline PFNGLGETUNIFORMLOCATIONPROC glGetUniformLocation = nullptr;
inline PFNGLLINKPROGRAMPROC glLinkProgram = nullptr;
inline PFNGLPIXELSTOREIPROC glPixelStorei = nullptr;
inline PFNGLREADPIXELSPROC glReadPixels = nullptr;
inline PFNGLRENDERBUFFERSTORAGEPROC glRenderbufferStorage = nullptr;
inline PFNGLSAMPLERPARAMETERIPROC glSamplerParameteri = nullptr;
inline PFNGLSHADERSOURCEPROC glShaderSource = nullptr;
inline PFNGLTEXIMAGE2DPROC glTexImage2D = nullptr;
inline PFNGLTEXPARAMETERIPROC glTexParameteri = nullptr;
inline PFNGLUNIFORM1IPROC glUniform1i = nullptr;
inline PFNGLUSEPROGRAMPROC glUseProgram = nullptr;
inline PFNGLVERTEXATTRIBPOINTERPROC glVertexAttribPointer = nullptr;
inline PFNGLVIEWPORTPROC glViewport = nullptr;

} // namespace orvane
