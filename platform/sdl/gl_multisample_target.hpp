#pragma once

#include "platform/sdl/gl_api.hpp"

namespace Engine {

// A multisampled framebuffer that a frame is drawn into and then resolved onto the window's
// own, so that smoothed edges can be turned on and off without a new window or context.
// Needs a current context for its whole life.
class GlMultisampleTarget {
public:
    static constexpr int kSamples = 4;

    GlMultisampleTarget() = default;
    ~GlMultisampleTarget();
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;

    // Binds it for drawing a frame of that size in pixels (its buffers are made again when
    // the size changes); false, with the window's framebuffer bound, when the driver cannot
    // make it.
    bool Begin(int width, int height);
    // Resolves the frame onto the window's framebuffer, which is bound again.
    void Resolve();

private:
    void Release();

    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    // The resolved frame, of the same format, copied onto the window's framebuffer (whose
    // format a resolve would have to match: WebGL's has no alpha).
    GLuint resolved_ = 0, resolvedColor_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace Engine
