#pragma once

#include <memory>

#include "app/three_point_bezier.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;
class UiImage;
struct Sprite;

/// A currency icon that waits a moment, then flies along a random curve to a counter and goes back to the pool.
class EarnMoneyEffect : public Component {
public:
    Ref<SceneObject> Target;  ///< The counter it flies to.
    float delay = 0;          ///< Seconds it waits at the start.
    float dt = 0;             ///< Seconds since it started, the wait included, flight at one and a half speed.
    ThreePointBezier bezier;
    Ref<UiImage> moneyImg;

    /// Starts one flight from the parent's origin; the object must be inactive until then.
    void Init(SceneObject* targeTran, std::shared_ptr<Sprite> spr);

protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace mortwake
