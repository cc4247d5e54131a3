/*
 * Keeps each picture in memory and puts it on the GPU only when Handle is asked for it, so
 * textures can be made before there is a context. Two things lead to an upload: a changed picture,
 * marked by the dirty flag, and a new device generation, which makes the old GL name worthless.
 * The factory functions only fill in fields; Upload alone creates the GL texture and sets its
 * storage and sampling.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/device.h"

namespace mortwake {
namespace {
constexpr int kUploadUnit = 7;
}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image image, const TextureOptions& options, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->options_ = options;
    // Read before the move below, which gives the image away.
    texture->size_ = image.size;
    texture->image_ = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, const TextureOptions& options, std::string* error) {
    std::string why;
    std::optional<Image> image = Image::Load(path, &why);
    if (!image) {
        log::Error("{}", why);
        if (error) *error = why;
        // The shared fallback, not a copy, so changing its picture would change it for all who
        // hold it.
        return Fallback();
    }
    return FromImage(std::move(*image), options, path);
}

std::shared_ptr<Texture> Texture::Blank(Vec2i size, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->size_ = size;
    texture->blank_ = true;
    texture->options_ = {.srgb = false, .mipmaps = false, .smooth = true, .wrap = TextureWrap::Clamp};
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white =
        FromImage(Image::Filled({4, 4}, Color::White()), {.mipmaps = false}, "White");
    return white;
}

const std::shared_ptr<Texture>& Texture::Fallback() {
    static const std::shared_ptr<Texture> fallback = [] {
        constexpr int kSide = 8;
        Image check = Image::Filled({kSide, kSide}, Color(0.5f, 0.5f, 0.5f));
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Squares of 2 by 2 texels: at (2, 0) the sum is 1 and the texel turns magenta, at
                // (2, 2) it is 2 and stays grey.
                if ((x / 2 + y / 2) % 2 == 0) continue;
                uint8_t* texel = &check.pixels[(y * kSide + x) * 4];
                texel[0] = 255, texel[1] = 0, texel[2] = 255;
            }
        }
        auto texture = FromImage(std::move(check), {.mipmaps = false, .smooth = false}, "Fallback");
        texture->fallback_ = true;
        return texture;
    }();
    return fallback;
}

Texture::~Texture() {
    // A name from an earlier generation died with its context, and the same number may now belong
    // to another texture. The shared statics above are destroyed at program exit, when the device
    // may be gone already.
    if (handle_ && generation_ == Device::Generation() && Device::Ready()) glDeleteTextures(1, &handle_);
}

void Texture::SetImage(Image image) {
    size_ = image.size;
    image_ = std::move(image);
    // From here on a texture made blank uploads its picture like any other.
    blank_ = false;
    dirty_ = true;
}

unsigned Texture::Handle() {
    if (generation_ != Device::Generation()) {
        // Dropped without deleting, so that Upload asks the new context for a fresh name.
        handle_ = 0;
        generation_ = Device::Generation();
        dirty_ = true;
    }
    if (dirty_) Upload();
    return handle_;
}

void Texture::Upload() {
    dirty_ = false;
    if (!handle_) glGenTextures(1, &handle_);
    // A unit of its own, so that making a texture never changes what a draw has bound.
    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint internal = options_.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    // Null data reserves storage with undefined contents, so what was drawn into a blank texture
    // does not come back after a context loss.
    const void* data = blank_ || image_.Empty() ? nullptr : image_.pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, internal, std::max(size_.x, 1), std::max(size_.y, 1), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 data);
    bool mipmaps = options_.mipmaps && data;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    GLint magnify = options_.smooth ? GL_LINEAR : GL_NEAREST;
    // Without mipmaps the filter must not ask for them, or GL treats the texture as incomplete and
    // does not sample the picture.
    GLint minify = mipmaps ? (options_.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    GLint wrap = options_.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace mortwake
