/*
 * Checks a camera view's conversions between world, viewport and screen space, its picking ray and
 * its frustum. Converted points keep their signed distance along the view direction in z, which is
 * what lets a screen point be turned back into a world point. Turned supplies a moved, rotated
 * view limited to part of the screen; the other tests use a default view at the origin looking
 * along +z.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

void ExpectNear(const Vec3& expected, const Vec3& actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The rectangle spans pixels 320 to 960 of 1280, so a conversion that ignores its offset or width
// fails.
CameraView Turned(float nearClip) {
    CameraView view;
    view.position = {2, 1, -3};
    view.rotation = math::FromEuler({10, 30, 0});
    view.nearClip = nearClip;
    view.viewport = {0.25f, 0, 0.5f, 1};
    view.screenSize = {1280, 720};
    return view;
}

TEST(CameraView, WorldToScreenRoundTripsWithSignedDepthForNearPlanesDownToAMillimetre) {
    for (float nearClip : {0.3f, 0.001f}) {
        CameraView view = Turned(nearClip);
        // The last point lies about 0.009 ahead, nearer than the 0.3 near plane, so depth must not
        // be clamped there.
        for (Vec3 world : {Vec3(0, 0, 4), Vec3(5, -2, 30), Vec3(2, 1, -2.99f)}) {
            Vec3 screen = view.WorldToScreenPoint(world);
            ExpectNear(world, view.ScreenToWorldPoint(screen), 2e-3f);
        }
    }
}

TEST(CameraView, APointBehindHasNegativeDepthAndMirroredPosition) {
    CameraView view;
    view.screenSize = {100, 100};
    Vec3 ahead = view.WorldToViewportPoint({1, 1, 5});
    Vec3 behind = view.WorldToViewportPoint({1, 1, -5});
    EXPECT_NEAR(ahead.z, 5, 1e-4f);
    EXPECT_NEAR(behind.z, -5, 1e-4f);
    EXPECT_GT(ahead.x, 0.5f);
    EXPECT_GT(ahead.y, 0.5f);
    EXPECT_NEAR(behind.x - 0.5f, -(ahead.x - 0.5f), 1e-4f);
    EXPECT_NEAR(behind.y - 0.5f, -(ahead.y - 0.5f), 1e-4f);
}

TEST(CameraView, ViewportIsRelativeToTheCameraRectangle) {
    CameraView view = Turned(0.3f);
    Vec3 centre = view.ViewportToScreenPoint({0.5f, 0.5f, 3});
    ExpectNear({640, 360, 3}, centre);
    ExpectNear({0.5f, 0.5f, 3}, view.ScreenToViewportPoint(centre));
    // The centre of the camera's rectangle looks straight ahead.
    ExpectNear(view.position + view.Forward() * 3.0f, view.ViewportToWorldPoint({0.5f, 0.5f, 3}));
    Ray ray = view.ScreenPointToRay({640, 360});
    ExpectNear(view.Forward(), ray.direction);
}

TEST(CameraView, OrthographicCoversItsSizeAndFrustumCullsBoxes) {
    CameraView view;
    view.orthographic = true;
    view.orthographicSize = 2;
    view.screenSize = {200, 100};
    // Size 2 is half the height; the 2:1 screen makes half the width 4, so (4, 2) is the top right
    // corner.
    ExpectNear({1, 1, 5}, view.WorldToViewportPoint({4, 2, 5}));
    Frustum frustum = view.GetFrustum();
    EXPECT_TRUE(frustum.Intersects({{3.9f, 0, 5}, Vec3(0.2f)}));
    EXPECT_FALSE(frustum.Intersects({{4.5f, 0, 5}, Vec3(0.2f)}));
    EXPECT_FALSE(frustum.Intersects({{0, 0, -5}, Vec3(1)})) << "behind";
    EXPECT_FALSE(frustum.Intersects(Bounds())) << "empty";
}

}  // namespace
}  // namespace mortwake
