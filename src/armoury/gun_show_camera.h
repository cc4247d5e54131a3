#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GunTipPop;
class WeaponBaseData;

/// The close-up of a newly obtained gun: its own camera, a spinning copy of the model and the gun tip.
class GunShowCamera : public Component {
public:
    static constexpr float kSpinDegreesPerSecond = 20;

    Ref<SceneObject> target;
    Vec3 initPos{0};
    Action<> closeBack;
    Ref<GunTipPop> gunTipPop;  ///< The card with the gun's name and kind.

    void SetTarget(SceneObject* copy, Action<> closed, WeaponBaseData* gunData);
    void Show();
    void Close();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace mortwake
