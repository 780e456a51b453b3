// The browser's WebGL 2 is OpenGL ES 3.0 and needs no loader: the renderer's GL names come straight
// from the GLES 3 headers in the web build.
#pragma once
#include <GLES3/gl3.h>
