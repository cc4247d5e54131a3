#pragma once
// The maths of a camera: its pose, its projection and the part of the screen it covers.

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace mortwake {

/// A rectangle in viewport units (0..1 of the screen) or pixels, from the bottom left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

/// A ray from a point along a unit direction.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Six planes (normals pointing inwards, xyz·p + w >= 0 inside) of what a camera sees.
struct Frustum {
    Vec4 planes[6];
    static Frustum FromMatrix(const Mat4& viewProjection);
    bool Intersects(const Bounds& bounds) const;
};

/// What a camera sees and where it lands on the screen. Screen points are pixels from the bottom left of the
/// screen, viewport points are 0..1 across the camera's own rectangle; the z of both is the signed distance in
/// metres in front of the camera, so a point behind it has a negative z and mirrored x and y.
class CameraView {
public:
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  ///< Vertical, degrees.
    float nearClip = 0.3f;   ///< Metres; as little as 0.001 works.
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height seen, in metres.
    ViewportRect viewport;       ///< 0..1 of the screen.
    Vec2i screenSize{1280, 720};

    /// The viewport in pixels.
    ViewportRect PixelRect() const;
    float Aspect() const;
    Vec3 Forward() const { return rotation * math::kForward; }

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// The world point at viewport (x, y) and z metres in front of the camera.
    Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 ScreenToViewportPoint(const Vec3& screenPoint) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewportPoint) const;
    Ray ViewportPointToRay(const Vec2& viewportPoint) const;
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
};

}  // namespace mortwake
