/*
 * Samples a throw's arc as a three-point curve and hands the points to a line renderer. Draw
 * rebuilds the end point, the control point and the path on each call, so these hold the values of
 * the last call.
 */
#include "stage/test_grende.h"

#include "app/three_point_bezier.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(TestGrende, Component, FIELDS(startPoint, trapRange, height, resolution, _lineRender));

namespace {
constexpr int kDegreesPerMetre = 10;
}  // namespace

void TestGrende::Draw(const Vec3& offset) {
    GameScene* scene = GameScene::Self();
    BaseCameraScript* rig = scene ? scene->mainCamera.TryGet() : nullptr;
    const int pitch = rig ? static_cast<int>(rig->GetPosRange()) : 0;
    // The integer division keeps whole steps only: a pitch of 25 adds 2 metres, and -25 takes 2
    // away.
    changeValue = static_cast<float>(pitch / kDegreesPerMetre);
    // Starts from curRange, so repeated calls don't pile up.
    trapRange = curRange + changeValue;
    const Vec3 start = startPoint ? startPoint->Position() : Owner().Position();
    endPoint = start + offset;
    bezierControlPoint = (start + endPoint) * 0.5f + Vec3(0, 1, 0) * height;
    const ThreePointBezier curve{start, bezierControlPoint, endPoint};
    _path.assign(static_cast<size_t>(std::max(resolution, 0)), Vec3(0));
    // Sampling skips the start and ends exactly at the end point: 20 points run from 0.05 to 1.
    for (int i = 0; i < resolution; ++i)
        _path.at(static_cast<size_t>(i)) = curve.GetPointAtTime(static_cast<float>(i + 1) / resolution);
    if (LineRenderer* line = _lineRender.TryGet()) line->positions = _path;
}

}  // namespace mortwake
