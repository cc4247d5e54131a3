/*
 * Turns a rectangle, a cut of a texture and a look into coloured, textured triangles appended to a
 * mesh. Build rejects unusable rectangles, hands the work to one routine per image type, and
 * mirrors the new vertices last. Sliced and tiled images share Grid, which splits the rectangle
 * into three by three cells and differs just in how a cell is filled. Filled images cut the shape
 * and its texture coordinates together, so the picture is uncovered and not squeezed. No state is
 * kept between calls.
 */
#include "engine/ui/image_geometry.h"

#include "engine/core/describe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace mortwake {

DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial);
DESCRIBE(ImageLook, void,
         FIELDS(type, fillMethod, fillAmount, fillReversed, radialStartDegrees, fillCenter, preserveAspect, mirrorX,
                mirrorY, color, pixelsPerUnit));
namespace {

constexpr float kTau = 2 * math::kPi;

bool Finite(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

/// The texture coordinate of `point`, mapping `rect` linearly onto `uv`.
Vec2 MapUv(const Rect& rect, const Rect& uv, Vec2 point) {
    // A rectangle without width or height maps to the start of that axis, which avoids dividing by
    // zero.
    const Vec2 t{rect.width != 0 ? (point.x - rect.x) / rect.width : 0,
                 rect.height != 0 ? (point.y - rect.y) / rect.height : 0};
    return uv.At(t);
}

/// The part of `rect` that keeps the cut's aspect, centred.
Rect FitAspect(const Rect& rect, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The tighter axis decides: a 50 by 50 cut in a 200 by 100 rectangle gets scale min(4, 2) = 2,
    // so it becomes 100 by 100 with 50 free on either side. When the cut's size is not known, the
    // check above leaves the rectangle whole.
    const float scale = std::min(rect.width / size.x, rect.height / size.y);
    const Vec2 fitted = size * scale;
    const Vec2 corner = rect.Center() - fitted / 2.0f;
    return {corner.x, corner.y, fitted.x, fitted.y};
}

}  // namespace

float ImageGeometry::ClampFill(float amount) {
    if (!(amount > 0)) return 0;  // NaN fails every comparison
    return amount < 1 ? amount : 1;
}

void ImageGeometry::Build(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh) {
    // Needed before the size check below, since a NaN width is not <= 0 and would pass it.
    if (!Finite(rect) || !Finite(cut.uv)) {
        log::Warning("image: a rectangle that is not finite is not drawn");
        return;
    }
    if (rect.width <= 0 || rect.height <= 0) return;
    // The mesh may already hold other images; mirroring must start at this one's first vertex.
    const size_t first = mesh.vertices.size();
    switch (look.type) {
        case ImageType::Simple: Simple(rect, cut, look, mesh); break;
        case ImageType::Sliced: Grid(rect, cut, look, false, mesh); break;
        case ImageType::Tiled: Grid(rect, cut, look, true, mesh); break;
        case ImageType::Filled:
            if (look.fillMethod == FillMethod::Radial) {
                RadialFill(rect, cut, look, mesh);
            } else {
                LinearFill(rect, cut, look, mesh);
            }
            break;
    }
    // Mirroring reflects the finished shape, so a sliced frame's left border lands on the right.
    if (look.mirrorX || look.mirrorY) {
        const Vec2 center = rect.Center();
        for (size_t i = first; i < mesh.vertices.size(); ++i) {
            Vec2& position = mesh.vertices[i].position;
            // In a rectangle from 0 to 100 the centre is 50, so a vertex at 20 moves to 100 - 20 =
            // 80. Texture coordinates stay with their vertices, which is what flips the picture.
            if (look.mirrorX) position.x = 2 * center.x - position.x;
            if (look.mirrorY) position.y = 2 * center.y - position.y;
        }
    }
}

void ImageGeometry::Simple(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh) {
    mesh.AddQuad(look.preserveAspect ? FitAspect(rect, cut.size) : rect, cut.uv, look.color);
}

void ImageGeometry::Grid(const Rect& rect, const SpriteCut& cut, const ImageLook& look, bool tiled, UiMesh& mesh) {
    // A zero, negative or non-finite scale counts as 1. With 2 pixels per unit, a border of 20
    // pixels is 10 units wide.
    const float unitsPerPixel =
        look.pixelsPerUnit > 0 && std::isfinite(look.pixelsPerUnit) ? 1 / look.pixelsPerUnit : 1;
    const Vec4 border = glm::max(cut.border, Vec4(0));
    // Borders in units; where the rectangle is too small for both, both shrink in proportion.
    float left = border.x * unitsPerPixel, bottom = border.y * unitsPerPixel;
    float right = border.z * unitsPerPixel, top = border.w * unitsPerPixel;
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each, which leaves the
        // middle column empty.
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const Vec2 size = cut.size;
    const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    // The texture lines use the borders in pixels before any shrinking, so a squeezed border still
    // shows its whole strip. A left border of 16 in a cut 64 wide, with u from 0 to 1, ends at
    // 0.25. Without a known size the inner lines fall on the outer ones.
    const float us[4] = {cut.uv.x, size.x > 0 ? cut.uv.x + cut.uv.width * border.x / size.x : cut.uv.x,
                         size.x > 0 ? cut.uv.XMax() - cut.uv.width * border.z / size.x : cut.uv.XMax(), cut.uv.XMax()};
    const float vs[4] = {cut.uv.y, size.y > 0 ? cut.uv.y + cut.uv.height * border.y / size.y : cut.uv.y,
                         size.y > 0 ? cut.uv.YMax() - cut.uv.height * border.w / size.y : cut.uv.YMax(), cut.uv.YMax()};
    // A tile repeats the middle of the cut at its own size; borders keep theirs along their length.
    const Vec2 middle{(size.x - border.x - border.z) * unitsPerPixel, (size.y - border.y - border.w) * unitsPerPixel};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !look.fillCenter) continue;
            const Rect cell = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // A border of zero gives an empty cell, so an image without borders comes down to its
            // middle cell.
            if (cell.width <= 0 || cell.height <= 0) continue;
            const Rect uv = Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
            if (tiled) {
                // Corners pass zero on both axes and stay single quads; edges repeat along their
                // length alone, and the middle repeats both ways.
                Tile(cell, uv, {column == 1 ? middle.x : 0, row == 1 ? middle.y : 0}, look.color, mesh);
            } else {
                mesh.AddQuad(cell, uv, look.color);
            }
        }
    }
}

void ImageGeometry::Tile(const Rect& rect, const Rect& uv, Vec2 tile, const Color& color, UiMesh& mesh) {
    // A tile of zero (or no size known) stretches along that axis.
    Vec2 step{tile.x > 0 ? tile.x : rect.width, tile.y > 0 ? tile.y : rect.height};
    const float count = std::ceil(rect.width / step.x) * std::ceil(rect.height / step.y);
    if (count > kMaxTiles) step *= std::sqrt(count / kMaxTiles) * 1.01f;
    for (float y = rect.y; y < rect.YMax(); y += step.y) {
        const float height = std::min(step.y, rect.YMax() - y);
        for (float x = rect.x; x < rect.XMax(); x += step.x) {
            // With tiles 100 wide in a width of 250 the widths are 100, 100 and 50, and the last
            // takes half of the texture's width.
            const float width = std::min(step.x, rect.XMax() - x);
            // The last tile of a row or column is cut, not squeezed.
            mesh.AddQuad({x, y, width, height}, {uv.x, uv.y, uv.width * width / step.x, uv.height * height / step.y},
                         color);
        }
    }
}

void ImageGeometry::LinearFill(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh) {
    const float amount = ClampFill(look.fillAmount);
    if (amount <= 0) return;
    const Rect shape = look.preserveAspect ? FitAspect(rect, cut.size) : rect;
    Rect filled = shape, uv = cut.uv;
    if (look.fillMethod == FillMethod::Horizontal) {
        // Shape and texture shrink by the same share, so the visible part keeps its scale.
        filled.width *= amount;
        uv.width *= amount;
        if (look.fillReversed) {
            // The far edge stays fixed: a quarter of a shape from 0 to 200 runs from 150 to 200,
            // and u from 0.75 to 1 when the cut is the whole texture.
            filled.x = shape.XMax() - filled.width;
            uv.x = cut.uv.XMax() - uv.width;
        }
    } else {
        filled.height *= amount;
        uv.height *= amount;
        if (look.fillReversed) {
            filled.y = shape.YMax() - filled.height;
            uv.y = cut.uv.YMax() - uv.height;
        }
    }
    mesh.AddQuad(filled, uv, look.color);
}

// Builds a fan around the centre: the border point where the sweep starts, the rectangle's corners
// it passes, and the border point where it ends. On a square, a quarter from the top gives the
// centre, the top middle, the top right corner and the right middle.
void ImageGeometry::RadialFill(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh) {
    const float amount = ClampFill(look.fillAmount);
    if (amount <= 0) return;
    const Rect shape = look.preserveAspect ? FitAspect(rect, cut.size) : rect;
    const Vec2 center = shape.Center(), half = shape.Size() / 2.0f;
    const float direction = look.fillReversed ? -1.0f : 1.0f;
    const float start = std::isfinite(look.radialStartDegrees) ? look.radialStartDegrees * math::kDegToRad : 0;
    const float sweep = amount * kTau;

    // Angles run clockwise from the top; a ray from the centre meets the border where the nearer side stops it.
    auto onBorder = [&](float angle) {
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // A ray along one axis never meets the sides parallel to it, so that distance is infinite
        // and the other one decides.
        const float reach = std::min(std::abs(ray.x) > 1e-7f ? half.x / std::abs(ray.x) : INFINITY,
                                     std::abs(ray.y) > 1e-7f ? half.y / std::abs(ray.y) : INFINITY);
        return center + ray * reach;
    };
    // Texture coordinates come from the point's place in the whole shape, so the picture stays
    // still while the sweep grows.
    auto vertex = [&](Vec2 point) { return UiVertex{point, MapUv(shape, cut.uv, point), look.color}; };

    struct Corner {
        // Angle from the start to this corner, measured in the direction of the sweep.
        float along;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (Vec2 sign : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        // With x given first, atan2 measures clockwise from the top, matching onBorder; the top
        // right corner of a square is at 45 degrees.
        const float angle = std::atan2(sign.x * half.x, sign.y * half.y);
        const float along = math::Repeat(direction * (angle - start), kTau);
        // A corner exactly at the start or the end is left out, because onBorder already supplies
        // that point.
        if (along > 0 && along < sweep) corners.push_back({along, center + sign * half});
    }
    // The loop visits corners in a fixed order, but the sweep may start anywhere or run backwards;
    // unsorted, the fan's outline would cross itself.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });

    std::vector<UiVertex> polygon{vertex(center), vertex(onBorder(start))};
    for (const Corner& corner : corners) polygon.push_back(vertex(corner.point));
    polygon.push_back(vertex(onBorder(start + direction * sweep)));
    mesh.AddFan(polygon);
}

}  // namespace mortwake
