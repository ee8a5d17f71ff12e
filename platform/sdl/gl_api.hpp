#pragma once

// OpenGL 3.3 core through libepoxy on the desktop; OpenGL ES 3.0 (WebGL 2) in the browser.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <cstddef>

namespace Engine {

// A vertex attribute's byte offset into the bound buffer, in the pointer form OpenGL takes.
inline const void* BufferOffset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL reads this pointer as an offset.
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace Engine
