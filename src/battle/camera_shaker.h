#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class BaseCameraScript;

/// The kind of shake running.
enum class CameraShakeState { NONE = 0, SHOOTING = 1, EXPLODE = 2 };

/// One shake as templates describe it: a shot's kick (pitch up and push back, each rising and returning) or an
/// explosion's decaying tilt.
struct CameraShakeArgs {
    CameraShakeState Type = CameraShakeState::NONE;
    float Uptrend = 0;                        ///< Degrees of the largest upward pitch.
    float Recoil = 0;                         ///< Metres of the largest push back along the camera node's depth.
    std::vector<float> UptrendTime = {0, 0};  ///< Seconds: rise, return.
    Curve UptrendStartCurve;                  ///< Pitch fraction over the normalised rise.
    Curve UptrendBackCurve;                   ///< Pitch fraction over the normalised return.
    std::vector<float> RecoilTime = {0, 0};   ///< Seconds: push out, return.
    Curve RecoilCurve;                        ///< Push fraction over the normalised return.
    Vec3 ExplodeAmplitude{0};                 ///< Degrees: x and y tilt the shaker's object, z rolls the camera node.
    float ExplodeShakePeriod = 0;             ///< Seconds of one swing.
    int ExplodeShakeCounts = 0;
};

/// Plays one camera shake at a time on the rig: shots kick the camera node, explosions tilt the shaker's object
/// and roll the node.
class CameraShaker : public Component {
public:
    /// The shaker that woke last.
    static CameraShaker* Instance();

    Ref<SceneObject> CameraNode;
    CameraShakeArgs config;
    float uptrend = 0;
    float recoil = 0;  ///< 0 or negative.
    float amplitude = 0;
    int frequency = 0;
    float lerp = 0;
    CameraShakeState state = CameraShakeState::NONE;
    Ref<BaseCameraScript> curCamera;
    /// True while a shot's push returns; the follow camera may turn to its assist target then.
    bool canChangeMove = false;

    void OnShake(CameraShakeState type, const CameraShakeArgs& args);
    void OnShake(const CameraShakeArgs& args) { OnShake(args.Type, args); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void ShotStep(float dt);
    void ExplodeStep(float dt);

    float sut_ = 0, rut_ = 0;  ///< Seconds into the pitch's rise and return.
    float srt_ = 0, rrt_ = 0;  ///< Seconds into the push's out and return.
    float art_ = 0;            ///< Seconds into the explosion's period.
    static inline Ref<CameraShaker> instance_;
};

}  // namespace mortwake
