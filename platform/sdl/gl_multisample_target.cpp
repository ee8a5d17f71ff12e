/*
 * Owns a multisampled framebuffer with colour and depth, and a plain one that takes the resolved
 * colour. Begin builds both on first use or at a new size and leaves the multisampled one bound;
 * Resolve then passes the finished frame through the plain one to the window.
 */
#include "platform/sdl/gl_multisample_target.hpp"

#include <algorithm>

namespace Engine {

GlMultisampleTarget::~GlMultisampleTarget() {
    Release();
}

// OpenGL ignores the name 0 in these deletes, so this also works on a target that was never built.
// Zeroing the names makes the next Begin build again.
void GlMultisampleTarget::Release() {
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &resolvedColor_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &resolved_);
    framebuffer_ = color_ = depth_ = resolved_ = resolvedColor_ = 0;
    width_ = height_ = 0;
}

bool GlMultisampleTarget::Begin(int width, int height) {
    if (framebuffer_ == 0 || width != width_ || height != height_) {
        Release();
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // A driver that offers only 2 samples gets 2; below 2 there is nothing to smooth and Begin
        // fails further down.
        const GLsizei samples = std::min(kSamples, static_cast<int>(most));
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glGenFramebuffers(1, &resolved_);
        glGenRenderbuffers(1, &resolvedColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  resolvedColor_);
        // The check concerns the framebuffer bound right now, so it has to happen before the
        // multisampled one is bound.
        const bool resolvable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        width_ = width;
        height_ = height;
        if (samples < 2 || !resolvable ||
            glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            // With framebuffer_ back at 0, the next Begin tries again from the start.
            Release();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlMultisampleTarget::Resolve() {
    const auto copy = [this](GLuint from, GLuint to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    };
    // The first copy averages the samples, the second reads its result, so the order matters. Only
    // colour is copied; the window's depth buffer stays untouched.
    copy(framebuffer_, resolved_);
    copy(resolved_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine
