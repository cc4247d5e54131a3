#pragma once

#include <memory>
#include <string>

#include "battle/i_enemy_hit_able.h"
#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The scene NPCs' looks; each names its template under "Prefabs/NPC/".
enum class NPCType { NONE = 0, NPC_MAN = 1, NPC_WOMAN = 2, NPC_GIRL = 3 };
/// An NPC's gait.
enum class NPCMoveAction { HURT_MOVE = 0, NORMAL_MOVE = 1, RUN = 2 };

/// A friendly character of a stage whom tasks steer: escorted, protected, or an unmanned gun.
// TODO: the NPC's states, gun, hits and death; here are the orders the stage's tasks give, which it keeps.
class SceneNPC : public Component, public IEnemyHitAble {
public:
    /// The action that lasts until the next order.
    static constexpr float kUntilNextOrder = 3.4028235e38f;

    int sceneID = 0;
    bool unbeatable = false;
    NPCMoveAction moveAction = NPCMoveAction::NORMAL_MOVE;

    int SceneID() const { return sceneID; }
    void Init(int level, NPCMoveAction action, int id, const std::string& weaponName);
    /// Walks to `destination`, then runs `arrived`.
    void SetMoveParam(const Vec3& destination, NPCMoveAction action, Action<> arrived);
    /// Follows the player.
    void SetMoveParam(NPCMoveAction action);
    /// Plays special action `actionID` for `duration` seconds facing `target`; 0 is idle.
    void SetSpecialParam(int actionID, float duration, Ref<SceneObject> target, Action<> over);
    void DoIdle();
    void SetUnbeatable(bool on) { unbeatable = on; }
    float maxHp = 100;
    // TODO: health as the NPC's hits take it; here is what the escort bars read and the battle's revive calls.
    float hp = 100;
    float HP() const { return hp; }
    float MaxHP() const { return maxHp; }
    void DoRebirth() {
        hp = maxHp;
        dead_ = false;
    }
    /// Deactivates and destroys the NPC's object.
    void DestroySelf();

    // What enemies see of it.
    float GetDisturbRadius() const override { return 0; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float damage, PlayerHurtType type, const Vec3& position, HurtEffect effect) override;
    bool IsDead() const override { return dead_; }
    void OnGetDot(std::shared_ptr<PlayerDot> dot) override { (void)dot; }
    float GetMaxHP() const override { return maxHp; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override { return &Owner(); }

    /// The last special action ordered, 0 for idle; whether it follows the player.
    int SpecialAction() const { return specialAction_; }
    bool Following() const { return following_; }

private:
    int specialAction_ = 0;
    bool following_ = false;
    bool dead_ = false;
    Vec3 destination_{0};
    Action<> arrived_;
};

}  // namespace mortwake
