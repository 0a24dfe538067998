#pragma once
// The GL functions and constants the renderer calls. On the desktop libepoxy resolves them at run time
// for whichever dialect the context has (OpenGL ES 3.0 or GL 3.3 core); in the browser they are WebGL 2,
// which is OpenGL ES 3.0, through emscripten's GLES 3 header.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
