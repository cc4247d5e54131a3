#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class BoxCollider;
class KeyLockCore;
class KeyTriggerFlag;

/// A lower pin of the key lock: it rests on the key and is set once its marker has stayed a second in the shear
/// band while it touches the lock zone.
class KeyLockCoreButtom : public Component, public TriggerListener {
public:
    static constexpr int kKeyLayer = 8;
    static constexpr int kZoneLayer = 31;
    static constexpr float kFallSpeed = 9.8f;  ///< Units a second, in real time.
    static constexpr float kReach = 100;
    static constexpr float kHoldSeconds = 1;
    static constexpr float kMaxLength = 1.7f;  ///< The longest pin, as a scale of the shortest.

    Ref<SceneObject> curTransform;
    Ref<BoxCollider> curCollider;
    Vec3 initPos{0};
    bool isUseGivity = true;
    bool isSuccess = false;
    Ref<KeyTriggerFlag> flagTrigger;
    Ref<KeyLockCore> keyLockCore;
    bool isTriggerTouch = false;

    void Init();
    /// In use for a new lock: a length of its own, back at its place.
    void Show();
    void Hide();
    void SetCallBack(Action<> success) { successAction_ = std::move(success); }
    void SetSuccess();
    bool IsSuccess() const { return isSuccess; }
    float HoldTime() const { return holdTime_; }

private:
    void OnWake() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Action<> successAction_;
    float holdTime_ = 0;
};

}  // namespace mortwake
