/*
 * Makes, decodes and writes pictures held as tightly packed RGBA bytes, with stb doing the PNG
 * work. Load reads the whole file into memory and passes it to Decode, adding the path to whatever
 * Decode reports. Decoding asks for four channels whatever the source has, so writing, pixel
 * lookup and row flipping can share one offset rule.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace mortwake {
namespace {

constexpr int kChannels = 4;

uint8_t ToByte(float component) {
    return static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Image Image::Filled(Vec2i size, const Color& color) {
    Image image;
    // A negative side becomes 0, so the buffer is empty and the fill loop does not run.
    image.size = glm::max(size, Vec2i(0));
    image.pixels.resize(static_cast<size_t>(image.size.x) * image.size.y * kChannels);
    const uint8_t texel[kChannels] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < image.pixels.size(); i += kChannels) std::memcpy(&image.pixels[i], texel, kChannels);
    return image;
}

std::optional<Image> Image::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = fmt::format("{}: no such picture", path);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string why;
    std::optional<Image> image = Decode(bytes.data(), bytes.size(), &why);
    if (!image && error) *error = fmt::format("{}: {}", path, why);
    return image;
}

std::optional<Image> Image::Decode(const uint8_t* bytes, size_t length, std::string* error) {
    int width = 0, height = 0, channels = 0;
    uint8_t* data = length > 0
                        ? stbi_load_from_memory(bytes, static_cast<int>(length), &width, &height, &channels, kChannels)
                        : nullptr;
    if (!data) {
        // Without any bytes stb was not called, so its failure reason would say nothing about this
        // input.
        if (error) *error = fmt::format("damaged picture ({})", length > 0 ? stbi_failure_reason() : "empty file");
        return std::nullopt;
    }
    Image image;
    image.size = {width, height};
    // The vector takes its own copy, because stb's buffer has to be released with stbi_image_free.
    image.pixels.assign(data, data + static_cast<size_t>(width) * height * kChannels);
    stbi_image_free(data);
    return image;
}

bool Image::WritePng(const std::string& path) const {
    if (Empty()) {
        log::Error("{}: cannot write an empty picture", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels)) {
        log::Error("{}: cannot write the picture", path);
        return false;
    }
    return true;
}

glm::u8vec4 Image::At(int x, int y) const {
    // In a picture 3 wide, (1, 2) starts at byte (2 * 3 + 1) * 4 = 28.
    size_t offset = (static_cast<size_t>(y) * size.x + x) * kChannels;
    return {pixels.at(offset), pixels.at(offset + 1), pixels.at(offset + 2), pixels.at(offset + 3)};
}

void Image::FlipRows() {
    size_t row = static_cast<size_t>(size.x) * kChannels;
    // Rows swap in pairs from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places and
    // row 2 stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + top * row, pixels.begin() + (top + 1) * row, pixels.begin() + bottom * row);
    }
}

}  // namespace mortwake
