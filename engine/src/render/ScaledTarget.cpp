/*
 * Keeps one offscreen framebuffer with a colour and a depth renderbuffer, and copies its colour to
 * another framebuffer at a different size. A frame calls bind(), draws, then calls resolveTo(),
 * which reads whatever bind() last set up. The buffers stay from frame to frame until the size
 * changes or release() is called.
 */
#include "render/ScaledTarget.h"

#include "platform/GlApi.h"

namespace engine {

ScaledTarget::~ScaledTarget() { release(); }

void ScaledTarget::bind(int width, int height) {
    // release() zeroes the ids and the size, so the first bind() after it builds again even at the
    // same size.
    if (framebuffer_ == 0 || width != width_ || height != height_) {
        release();
        width_ = width;
        height_ = height;
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void ScaledTarget::resolveTo(uint32_t framebuffer, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Only colour is copied: GL refuses linear filtering for a depth blit. At a scale of 0.5, a
    // 640x360 source fills 1280x720.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void ScaledTarget::release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    // Zeroed ids make a second release(), such as the destructor's, do nothing.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace engine
