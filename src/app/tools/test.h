#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

class Animator;
class NavAgent;
class TPSSimpleCameraScript;

/// A developers' scene test bench: pulls the left hand to a target, logs touches on its object and tunes the
/// third-person camera's smoothing from buttons. No game flow uses it.
class Test : public Component, public PointerListener {
public:
    float speed = 1;
    std::vector<float> array = std::vector<float>(1);
    Ref<SceneObject> handIKTarget;  ///< Where the left hand reaches, at full weight.
    Ref<Animator> animator;         ///< The rig whose left hand reaches; the one on this object unless set.
    Ref<TPSSimpleCameraScript> cameraScript;
    Ref<NavAgent> agent;  ///< Its path is what an editor view would draw while `isFind`.
    bool isFind = false;

    unsigned Wants() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Logs the object's name.
    void TestMessage();
    /// Raises or lowers the camera's smoothing by 1.
    void AddRSmooth();
    void ReduceRSmooth();

protected:
    void OnAfterFrame() override;

private:
    void LogTouches() const;
};

}  // namespace mortwake
