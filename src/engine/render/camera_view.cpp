/*
 * Does the matrix work of a camera without touching GL. World points go through view and
 * projection to viewport units and then to pixels; the way back undoes the pixel step and rebuilds
 * the point from the field of view instead of inverting a matrix. Both ways must therefore treat
 * the field of view and aspect alike.
 */
#include "engine/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mortwake {

Frustum Frustum::FromMatrix(const Mat4& m) {
    Frustum frustum;
    // GLM indexes by column, so the transpose makes t[i] row i of the matrix.
    Mat4 t = glm::transpose(m);
    // Rows of the matrix combine into the planes of GL's -w..w clip box.
    frustum.planes[0] = t[3] + t[0];
    frustum.planes[1] = t[3] - t[0];
    frustum.planes[2] = t[3] + t[1];
    frustum.planes[3] = t[3] - t[1];
    frustum.planes[4] = t[3] + t[2];
    frustum.planes[5] = t[3] - t[2];
    for (Vec4& plane : frustum.planes) {
        // Unit normals make plane.w a distance in metres.
        float length = glm::length(Vec3(plane));
        if (length > 0) plane /= length;
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    for (const Vec4& plane : planes) {
        Vec3 normal(plane);
        // The corner furthest along the plane's normal decides.
        float reach = glm::dot(glm::abs(normal), bounds.extents);
        // With normal (1, 0, 0), w 5 and a centre at x = -7, a half size of 1 gives -1 and the box
        // is out, while 3 gives 1 and it stays. A box near a frustum corner can pass every plane
        // and yet lie outside.
        if (glm::dot(normal, bounds.center) + plane.w + reach < 0) return false;
    }
    return true;
}

ViewportRect CameraView::PixelRect() const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
            viewport.height * screenSize.y};
}

float CameraView::Aspect() const {
    ViewportRect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Mat4 CameraView::View() const {
    Mat4 pose = glm::translate(Mat4(1), position) * glm::mat4_cast(glm::normalize(rotation));
    return glm::inverse(pose);
}

Mat4 CameraView::Projection() const {
    float nearPlane = std::max(nearClip, 1e-5f);
    // Keeps the depth range from collapsing: near 0.3 with far 0 gives a far plane of 0.6.
    float farPlane = std::max(farClip, nearPlane * 2);
    if (orthographic) {
        float halfHeight = orthographicSize, halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), Aspect(), nearPlane, farPlane);
}

Vec3 CameraView::WorldToViewportPoint(const Vec3& world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    float depth = Vec3(View() * Vec4(world, 1)).z;
    // Dividing by a negative w (a point behind the camera) mirrors x and y, which callers rely on to tell sides.
    float w = orthographic ? 1.0f : clip.w;
    if (std::abs(w) < 1e-12f) w = w < 0 ? -1e-12f : 1e-12f;
    Vec2 ndc = Vec2(clip) / w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

Vec3 CameraView::ViewportToScreenPoint(const Vec3& point) const {
    ViewportRect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vec3 CameraView::ScreenToViewportPoint(const Vec3& point) const {
    ViewportRect pixels = PixelRect();
    return {pixels.width > 0 ? (point.x - pixels.x) / pixels.width : 0,
            pixels.height > 0 ? (point.y - pixels.y) / pixels.height : 0, point.z};
}

Vec3 CameraView::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 CameraView::ViewportToWorldPoint(const Vec3& point) const {
    Vec2 ndc(point.x * 2 - 1, point.y * 2 - 1);
    Vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * Aspect(), ndc.y * orthographicSize, point.z};
    } else {
        // The same clamp as in Projection, or points would not survive the round trip.
        float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
        // At 90 degrees and aspect 1, viewport (1, 0.5) with z 10 gives (10, 0, 10): z is depth
        // along the view, not distance from the camera.
        local = Vec3(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, 1) * point.z;
    }
    return position + glm::normalize(rotation) * local;
}

Vec3 CameraView::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray CameraView::ViewportPointToRay(const Vec2& point) const {
    Vec3 nearPoint = ViewportToWorldPoint({point, nearClip});
    // Two depths at one viewport point give the direction for both kinds of projection; in an
    // orthographic view it is simply forward.
    Vec3 farPoint = ViewportToWorldPoint({point, nearClip + 1});
    return {nearPoint, math::Normalize(farPoint - nearPoint)};
}

Ray CameraView::ScreenPointToRay(const Vec2& point) const {
    Vec3 viewportPoint = ScreenToViewportPoint({point, 0});
    return ViewportPointToRay(Vec2(viewportPoint));
}

}  // namespace mortwake
