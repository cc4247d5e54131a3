#pragma once

#include "engine/core/math.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class BoxCollider;

/// An upper pin of the key lock: it rests on the lower pin below it and rises with it.
class KeyLockCore : public Component, public TriggerListener {
public:
    static constexpr int kLowerPinLayer = 20;
    static constexpr float kFallSpeed = 9.8f;  ///< Units a second, in real time.
    static constexpr float kReach = 1000;

    Ref<SceneObject> curTransform;
    Ref<BoxCollider> curCollider;
    Vec3 initpos{0};
    bool isUseGravity = true;
    bool isSuccess = false;

    void SetSuccess(bool success) { isSuccess = success; }
    bool IsSuccess() const { return isSuccess; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool placed_ = false;
};

}  // namespace mortwake
