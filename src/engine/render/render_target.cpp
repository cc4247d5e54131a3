/*
 * Keeps an off-screen framebuffer whose GL objects are made late: the constructor and Resize only
 * record a size, and Bind builds or rebuilds when the context generation or the size has changed.
 * Bind also sets the viewport, so Framebuffer, which calls it, changes both. ReadPixels works on
 * whatever framebuffer is bound, so bind the source first.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/device.h"

namespace mortwake {

RenderTarget::RenderTarget(Vec2i size) : size_(glm::max(size, Vec2i(1))) {}

RenderTarget::~RenderTarget() {
    // Names from an older context are left alone, since the same number may belong to another
    // object in the new one.
    if (framebuffer_ && generation_ == Device::Generation() && Device::Ready()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depth_);
    }
}

void RenderTarget::Resize(Vec2i size) {
    // Each axis is at least 1, so 0x300 becomes 1x300.
    size = glm::max(size, Vec2i(1));
    if (size == size_) return;
    size_ = size;
    resized_ = true;
}

void RenderTarget::Make() {
    resized_ = false;
    generation_ = Device::Generation();
    color_ = Texture::Blank(size_, "RenderTarget");
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Handle(), 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Error("render target {}x{} is incomplete", size_.x, size_.y);
    }
}

void RenderTarget::Bind() {
    if (generation_ != Device::Generation()) {
        // A lost context took the names with it.
        Make();
    } else if (resized_) {
        // Make overwrites both names, so the old objects are deleted while their names are still
        // known.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depth_);
        Make();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

unsigned RenderTarget::Framebuffer() {
    Bind();
    return framebuffer_;
}

void RenderTarget::BindScreen(Vec2i screenSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
}

Image RenderTarget::ReadPixels(Vec2i size) {
    Image image;
    image.size = size;
    image.pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL fills the bottom row first.
    image.FlipRows();
    return image;
}

}  // namespace mortwake
