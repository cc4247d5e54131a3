#pragma once
// Pictures on the GPU.

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace mortwake {

enum class TextureWrap { Repeat, Clamp };

/// How a picture is sampled.
struct TextureOptions {
    /// Colour pictures are stored as sRGB and read back linear; masks, noise and data are not.
    bool srgb = true;
    bool mipmaps = true;
    bool smooth = true;  ///< Bilinear filtering, or nearest texel when false.
    TextureWrap wrap = TextureWrap::Repeat;
};

/// A 2D texture. It keeps its picture in memory, so that it can be made again after the context is lost.
class Texture {
public:
    static std::shared_ptr<Texture> FromImage(Image image, const TextureOptions& options = {}, std::string name = "");
    /// Reads a picture file. A missing or damaged file is an error that names it; the result is then the
    /// fallback texture, so drawing goes on.
    static std::shared_ptr<Texture> Load(const std::string& path, const TextureOptions& options = {},
                                         std::string* error = nullptr);
    /// An RGBA texture of `size` with no picture, to be drawn into as a render target's colour.
    static std::shared_ptr<Texture> Blank(Vec2i size, std::string name = "");

    static const std::shared_ptr<Texture>& White();
    /// What a missing picture is replaced with: a grey and magenta check that is easy to spot.
    static const std::shared_ptr<Texture>& Fallback();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    Vec2i Size() const { return size_; }
    bool IsFallback() const { return fallback_; }
    /// Replaces the picture (a video frame, a generated mask); it reaches the GPU on the next use.
    void SetImage(Image image);
    const Image& GetImage() const { return image_; }

    /// The GL name, made or refreshed as needed. Needs a current context.
    unsigned Handle();

private:
    Texture() = default;
    void Upload();

    std::string name_;
    Image image_;
    Vec2i size_{0, 0};
    TextureOptions options_;
    bool blank_ = false;
    bool fallback_ = false;
    bool dirty_ = true;
    unsigned handle_ = 0;
    unsigned generation_ = 0;
};

}  // namespace mortwake
