#pragma once

#include <functional>

#include "battle/damage_info.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class PlayerDestroyAbleBulletTrigger;

/// A boss's projectile that flies straight at a point and that the player can shoot down.
class PlayerDestroyAbleBullet : public Component {
public:
    float hp = 0;
    float maxHp = 0;
    float speed = 0;  ///< Metres a second.
    Ref<PlayerDestroyAbleBulletTrigger> trigger;
    Vec3 target{0};
    Vec3 moveDirection{0};
    bool canStart = false;
    float speedRatio = 1;  ///< Follows the thrower's animation speed.
    std::function<void()> onDestroyCallBack;

    void Init(const Vec3& aimedAt, std::function<void()> onDestroy, std::function<void()> onTrigger);
    void SetSpeed(float ratio) { speedRatio = ratio; }
    bool CanStart() const { return canStart; }
    void OnHit(const DamageInfo& info);
    void DoDestroy();

private:
    void OnFrame() override;
};

}  // namespace mortwake
