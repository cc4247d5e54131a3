#pragma once

#include <vector>

#include "battle/i_player_hit_able.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class GameScene;

/// A sniper's bullet that flies to the first of its prepared hits and applies them all on arrival; it removes
/// itself after its life runs out.
class SnipeBullet : public Component {
public:
    static constexpr float kLife = 10;  ///< Seconds.

    float speed = 60;  ///< m/s.
    bool isSpecial = false;
    Vec3 direction{0, 0, 1};
    bool canStart = false;
    float hitForce = 0;
    Vec3 targetPos{0};
    Vec3 startPos{0};
    float life = kLife;                             ///< Seconds left.
    std::vector<WeaponHitInfo>* hitInfo = nullptr;  ///< The gun's list, shared.
    float shootLength = 1000;                       ///< Metres from launch to the target.
    Ref<GameScene> gameScene;

    virtual void Init(const Vec3& position, const Vec3& forward, float force, std::vector<WeaponHitInfo>* hits);
    virtual void DestroyThis();
    /// Applies every prepared hit in order.
    void OnArriveTargetPos();

protected:
    void OnFrame() override { Update(); }
    virtual void Update();
};

}  // namespace mortwake
