#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A marker on the battle screen over an armed enemy, following it from the interface pool.
class EnemyFlagEffect : public Component {
public:
    Ref<SceneObject> curTran;
    Vec3 offset{0, 2.3f, 0};  ///< Metres above the followed object.
    Vec3 controlOffset{0};

    void Init(SceneObject& followed);
    void SetOffset(const Vec3& value) { controlOffset = value; }
    void DoHide();
    /// Puts the marker over its object as the battle camera sees it.
    void UpdateFlag();

private:
    void OnWake() override { controlOffset = offset; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mortwake
