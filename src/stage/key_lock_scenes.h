#pragma once

#include <vector>

#include "app/singleton.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"

namespace mortwake {

class BoxCollider;
class Camera;
class KeyLockCore;
class KeyLockCoreButtom;
class ParticleSystem;
class UiImage;

/// How far the key lock's pointing hint has got.
enum class TeachKey { First = 0, Scenend = 1, End = 2 };

/// The key lock's 3D scene: a key under a row of pins. Dragging up and down tilts the key, which lifts the pin
/// above its tip; a pin held a second in the shear band is set, and the key slides on to the next.
class KeyLockScenes : public Singleton<KeyLockScenes> {
public:
    static constexpr const char* Teach_Key = "Key_Lock_Teach";
    static constexpr float kResetSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSetUpSlideSeconds = 0.1f;
    static constexpr float kHideDelay = 0.3f;  ///< Real seconds between the last pin and the scene hiding.
    static constexpr Vec3 kTiltAxis{0, 0, -1};

    Ref<SceneObject> teachObj;
    Ref<UiImage> teachImg;
    Ref<SceneObject> keyTran;
    Ref<Camera> uiCamera;
    Ref<Camera> modelCamera;
    std::vector<Ref<SceneObject>> keyCoreTrans;
    std::vector<Ref<SceneObject>> keyCoreTranButtomTrans;
    std::vector<Ref<SceneObject>> effectTran;
    Ref<ParticleSystem> successEffect;
    std::string keyLockCorePre;
    std::string keyLockCoreButtomPre;
    float leftXPos = 0, rightXPos = 0;      ///< The key's local x stays strictly between these.
    float upHighRoate = 0, upLowRoate = 0;  ///< Degrees of tilt the key stays strictly between.
    float lrMoveDistance = 0;               ///< The pins' spacing along x.
    Ref<BoxCollider> stayFlag;              ///< Its height marks the shear band; its size z is the band's.
    Ref<SceneObject> teachTran;
    Ref<SceneObject> teachSecTran;

    std::vector<Ref<KeyLockCore>> keyLockCores;
    std::vector<Ref<KeyLockCoreButtom>> keyLockCoreButtoms;
    Vec3 initPos{0};
    Quat quaternion{1, 0, 0, 0};
    float roateValue = 0;
    bool isCanMove = false;
    TeachKey teachKey = TeachKey::First;

    void Init() override;
    void Show();
    void Hide();
    void SetLength(int length);
    void SetCallback(Action<> success) { successAction_ = std::move(success); }
    /// Pin `index` was set.
    void SetSuccess(int index);
    /// Whether a marker lies strictly within the shear band.
    bool CheckStay(const BoxCollider& marker) const;
    Vec3 GetTeachPos() const;
    Vec3 GetSecTeachPos() const;
    /// Tilts the key by `degrees`, or not at all when that would reach a bound.
    void RoateMove(float degrees);
    void LRMove(float distance);
    void ResteKeyTran();
    int SetCount() const;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void TeachRefresh();
    void TeachAdd();
    Vec3 ThroughCameras(const SceneObject& point) const;
    void KillKeyMoves();
    Routine HideLater();

    Action<> successAction_;
    bool built_ = false;
};

}  // namespace mortwake
