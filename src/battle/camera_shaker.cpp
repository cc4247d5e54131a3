/*
 * Runs a shake as a small state machine: OnShake stores the record and resets the clocks, then
 * OnFrame advances ShotStep or ExplodeStep until that step sets the state back to NONE. An
 * explosion replaces whatever is running, whereas a shot is ignored during an explosion and
 * restarts the pitch during another shot.
 */
#include "battle/camera_shaker.h"

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(CameraShakeState, NONE, SHOOTING, EXPLODE);
DESCRIBE(CameraShakeArgs, void,
         FIELDS(Type, Uptrend, Recoil, UptrendTime, UptrendStartCurve, UptrendBackCurve, RecoilTime, RecoilCurve,
                ExplodeAmplitude, ExplodeShakePeriod, ExplodeShakeCounts));
DESCRIBE(CameraShaker, Component, FIELDS(CameraNode, config));

namespace {
float At(const std::vector<float>& times, size_t index) {
    // A missing time reads as 0, which makes the phase's "clock below duration" test fail and
    // skips the phase.
    return index < times.size() ? times[index] : 0;
}
}  // namespace

CameraShaker* CameraShaker::Instance() {
    return instance_.TryGet();
}

void CameraShaker::OnWake() {
    instance_ = this;
}

void CameraShaker::OnDestroy() {
    // A shaker that woke later may have taken the slot, and it must stay registered.
    if (instance_.TryGet() == this) instance_.Reset();
}

void CameraShaker::OnShake(CameraShakeState type, const CameraShakeArgs& args) {
    if (type == CameraShakeState::EXPLODE) {
        art_ = 0;
        amplitude = 1;
        frequency = 0;
    } else if (type == CameraShakeState::SHOOTING) {
        // Leaves before config is assigned, so the running explosion keeps its own record.
        if (state == CameraShakeState::EXPLODE) return;
        if (state == CameraShakeState::SHOOTING) {
            // The pitch rises again; the push goes on from the depth it has reached. A record without recoil
            // divides 0 by 0 here, which makes the push-out time not-a-number and so ends the push-out at once.
            sut_ = rut_ = rrt_ = 0;
            // Finds the time at which the new push has the present depth: with Recoil 0.1, a
            // push-out of 0.05 s and recoil at -0.04, the clock starts at 0.02 s.
            srt_ = At(args.RecoilTime, 0) * (-recoil / args.Recoil);
        } else {
            sut_ = rut_ = srt_ = rrt_ = 0;
        }
    }
    config = args;
    state = type;
}

void CameraShaker::OnFrame() {
    if (Time::Scale() == 0) return;
    float dt = Time::Delta();
    if (state == CameraShakeState::EXPLODE)
        ExplodeStep(dt);
    else if (state == CameraShakeState::SHOOTING)
        ShotStep(dt);
}

void CameraShaker::ShotStep(float dt) {
    canChangeMove = false;
    GameScene* scene = GameScene::Self();
    curCamera = scene ? scene->mainCamera : Ref<BaseCameraScript>();
    SceneObject* node = CameraNode.TryGet();
    float riseTime = At(config.UptrendTime, 0), backTime = At(config.UptrendTime, 1);
    bool pitched = false;
    float c = 0;
    if (sut_ < riseTime) {
        sut_ += dt;
        c = config.UptrendStartCurve.Evaluate(sut_ / riseTime);
        pitched = true;
    } else if (rut_ < backTime) {
        rut_ += dt;
        c = config.UptrendBackCurve.Evaluate(rut_ / backTime);
        pitched = true;
    }
    if (pitched) {
        uptrend = -(config.Uptrend * c);
        if (node) node->SetLocalEulerAngles({-config.Uptrend * c, 0, 0});
    }
    float outTime = At(config.RecoilTime, 0), returnTime = At(config.RecoilTime, 1);
    if (srt_ < outTime) {
        srt_ += dt;
        recoil = math::Lerp(0.0f, -config.Recoil, srt_ / outTime);
        if (node) node->SetLocalPosition({0, 0, recoil});
    } else if (rrt_ < returnTime) {
        canChangeMove = true;
        rrt_ += dt;
        recoil = -(config.Recoil * config.RecoilCurve.Evaluate(rrt_ / returnTime));
        if (node) node->SetLocalPosition({0, 0, recoil});
    }
    // Pitch and push run on separate clocks, so the shot lasts until both returns have used up
    // their time.
    if (rrt_ >= returnTime && rut_ >= backTime) state = CameraShakeState::NONE;
}

void CameraShaker::ExplodeStep(float dt) {
    if (frequency >= config.ExplodeShakeCounts) {
        state = CameraShakeState::NONE;
        return;
    }
    float period = config.ExplodeShakePeriod;
    if (art_ < period) {
        art_ += dt;
        // One swing in three legs: with a period of 0.4 s, lerp goes from 0 to -1 by 0.1 s, up to
        // 1 by 0.3 s and back to 0 by 0.4 s.
        if (art_ < period / 4)
            lerp = math::Lerp(0.0f, -1.0f, math::InverseLerp(0, period / 4, art_));
        else if (art_ < 3 * period / 4)
            lerp = math::Lerp(-1.0f, 1.0f, math::InverseLerp(period / 4, 3 * period / 4, art_));
        else
            lerp = math::Lerp(1.0f, 0.0f, math::InverseLerp(3 * period / 4, period, art_));
        const Vec3& a = config.ExplodeAmplitude;
        Owner().SetLocalEulerAngles({amplitude * a.x * lerp, amplitude * a.y * lerp, 0});
        if (SceneObject* node = CameraNode.TryGet()) node->SetLocalEulerAngles({0, 0, amplitude * a.z * lerp});
    }
    if (art_ >= period) {
        ++frequency;
        art_ = 0;
        // Each swing is weaker than the last: with a count of 4 the amplitudes are 1, 0.75, 0.5
        // and 0.25, and the following step ends the shake.
        amplitude = 1 - static_cast<float>(frequency) / config.ExplodeShakeCounts;
    }
}

}  // namespace mortwake
