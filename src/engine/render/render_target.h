#pragma once
// Off-screen pictures to draw into.

#include <memory>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace mortwake {

/// A framebuffer with a colour texture and a depth-stencil buffer. Post effects and tests draw into these.
class RenderTarget {
public:
    explicit RenderTarget(Vec2i size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Vec2i Size() const { return size_; }
    /// Changes the size; the contents are lost.
    void Resize(Vec2i size);
    const std::shared_ptr<Texture>& Color() const { return color_; }

    /// Makes this the framebuffer drawn into, with a viewport over all of it.
    void Bind();
    /// The GL framebuffer, made as needed.
    unsigned Framebuffer();
    /// Makes the window's own framebuffer current again.
    static void BindScreen(Vec2i screenSize);

    /// The pixels of the framebuffer now bound, top row first.
    static Image ReadPixels(Vec2i size);

private:
    void Make();

    Vec2i size_;
    std::shared_ptr<Texture> color_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    unsigned generation_ = 0;
    bool resized_ = false;
};

}  // namespace mortwake
