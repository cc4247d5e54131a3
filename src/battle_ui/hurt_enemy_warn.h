#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class UiImage;

/// One hit-direction marker: flies in from large, shows, and fades out.
class HurtEnemyWarnTip : public Component {
public:
    static constexpr float kRadius = 100;  ///< Units from the centre of the markers' parent.

    Ref<UiImage> image;

    /// Shows the marker towards `pos`, the attacker in the player's local space.
    void SetPos(Vec3 pos);
};

/// The hit-direction markers around the screen's centre, pointing at whoever just hit the player; markers are
/// re-used once faded and more are made when all are showing.
class HurtEnemyWarn : public Component {
public:
    static constexpr int kMadeAtWake = 3;

    std::vector<Ref<HurtEnemyWarnTip>> hurtEnmeyTips;
    Ref<SceneObject> warningTip;  ///< The marker template, a hidden child.

    void SetPos(Vec3 enemyPos);
    /// Hides every marker.
    void Clear();

protected:
    void OnWake() override;

private:
    HurtEnemyWarnTip* MakeTip();
};

}  // namespace mortwake
