#pragma once
// A small software rasteriser for interface meshes, so tests can read the pixels a mesh covers without a GPU.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_mesh.h"

namespace mortwake::testing {

/// An RGBA image, row 0 at the bottom, one unit to a pixel, drawn with straight alpha blending.
class SoftRaster {
public:
    /// Returns the texture's colour at a coordinate; the default is a white texture.
    using Sampler = std::function<Color(Vec2 uv)>;

    SoftRaster(int width, int height, Color clear = Color::Black())
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, clear) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color At(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }
    Color& At(int x, int y) { return pixels_.at(static_cast<size_t>(y) * width_ + x); }

    /// Fills each pixel whose centre lies inside a triangle, interpolating uv and colour.
    void Draw(const UiMesh& mesh, const Sampler& sample = {}, Vec2 offset = Vec2(0)) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Triangle(mesh.vertices.at(mesh.indices[i]), mesh.vertices.at(mesh.indices[i + 1]),
                     mesh.vertices.at(mesh.indices[i + 2]), sample, offset);
        }
    }

    /// How many pixels have a colour near `color`.
    int Count(const Color& color, float tolerance = 0.02f) const {
        return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [&](const Color& pixel) {
            return std::abs(pixel.r - color.r) <= tolerance && std::abs(pixel.g - color.g) <= tolerance &&
                   std::abs(pixel.b - color.b) <= tolerance;
        }));
    }

    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> bytes;
        bytes.reserve(pixels_.size() * 4);
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = 0; x < width_; ++x) {
                const Color& c = At(x, y);
                for (float channel : {c.r, c.g, c.b, c.a}) {
                    bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
                }
            }
        }
        return bytes;
    }

private:
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Sampler& sample, Vec2 offset) {
        const Vec2 pa = a.position + offset, pb = b.position + offset, pc = c.position + offset;
        const float area = Cross(pb - pa, pc - pa);
        if (std::abs(area) < 1e-9f) return;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float wa = Cross(pb - p, pc - p) / area, wb = Cross(pc - p, pa - p) / area;
                const float wc = 1 - wa - wb;
                // Half-open edges: a pixel on a shared edge belongs to one triangle only.
                if (wa < 0 || wb < 0 || wc < 0 || (wa == 0 && wb == 0)) continue;
                const Vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                Color tint{
                    a.color.r * wa + b.color.r * wb + c.color.r * wc, a.color.g * wa + b.color.g * wb + c.color.g * wc,
                    a.color.b * wa + b.color.b * wb + c.color.b * wc, a.color.a * wa + b.color.a * wb + c.color.a * wc};
                const Color texel = sample ? sample(uv) : Color::White();
                Blend(At(x, y), {tint.r * texel.r, tint.g * texel.g, tint.b * texel.b, tint.a * texel.a});
            }
        }
    }

    static float Cross(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }
    static void Blend(Color& target, const Color& source) {
        const float a = source.a;
        target = {source.r * a + target.r * (1 - a), source.g * a + target.g * (1 - a),
                  source.b * a + target.b * (1 - a), a + target.a * (1 - a)};
    }

    int width_, height_;
    std::vector<Color> pixels_;
};

}  // namespace mortwake::testing
