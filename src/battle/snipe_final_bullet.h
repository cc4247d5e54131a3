#pragma once

#include "battle/snipe_bullet.h"
#include "engine/core/curve.h"

namespace mortwake {

class Animator;
class BaseCameraScript;

/// The decisive sniper shot: a slow-motion bullet camera. The world runs at `timeScaleRatio` while the bullet's
/// animation, played at real speed, carries it to its target; its listener hands it the state's progress, and on
/// arrival the world's time comes back and the prepared hits land.
class SnipeFinalBullet : public SnipeBullet {
public:
    Ref<SceneObject> cameraAnchor;                ///< What the camera follows.
    float duration = 1;                           ///< Animation seconds of the whole flight.
    float length = 1;                             ///< Seconds of the animator state's clip.
    Ref<SceneObject> bulletObject;                ///< The visible bullet: spun, hidden at the end.
    Curve positionCurve, blurCurve, rotateCurve;  ///< Flight fraction to distance fraction, to blur; spin.
    Ref<Animator> animator;
    float rotateSpeed = 500;  ///< Degrees per second.
    float shakeRange = 1, shakeDuration = 0.5f;
    float timeScaleRatio = 0.05f;
    double startTime = 0;
    float positionCurveTime = 0, blurCurveTime = 0, rotateCurveTime = 0;
    Ref<BaseCameraScript> gameCamera;

    void Init(const Vec3& position, const Vec3& forward, float force, std::vector<WeaponHitInfo>* hits) override;
    void DestroyThis() override;
    /// Advances the flight to this share of the animation state.
    void SetAnimationNormalizedTime(float percent);
    Routine DelayShowBullet(float delay);

protected:
    void Update() override {}

private:
    void Arrive();
    float nearClipBefore_ = 0.3f;  ///< Metres: the scope's near plane, back when the battle returns to it.
};

}  // namespace mortwake
