#pragma once
// Pictures in memory: decoding PNG files and writing them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// An RGBA picture with 8 bits a channel, its top row first, as picture files store it.
struct Image {
    Vec2i size{0, 0};
    std::vector<uint8_t> pixels;  ///< size.x * size.y * 4 bytes.

    /// A picture of one colour (components 0..1).
    static Image Filled(Vec2i size, const Color& color);
    /// Decodes a PNG (or another format stb knows) file. Returns nothing and sets `error` to a text naming the
    /// file when it is missing or damaged.
    static std::optional<Image> Load(const std::string& path, std::string* error = nullptr);
    static std::optional<Image> Decode(const uint8_t* bytes, size_t length, std::string* error = nullptr);

    /// Writes a PNG file. Returns false and logs why on failure.
    bool WritePng(const std::string& path) const;
    bool Empty() const { return size.x <= 0 || size.y <= 0; }

    /// The colour at (x, y) counted from the top left, components 0..255.
    glm::u8vec4 At(int x, int y) const;
    /// Turns the picture upside down, as between GL's bottom-up rows and a file's top-down rows.
    void FlipRows();
};

}  // namespace mortwake
