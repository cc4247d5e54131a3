#pragma once

#include <memory>
#include <vector>

#include "app/game_message_type.h"
#include "battle/i_enemy_hit_able.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Player;
class Spline;
class SplinePath;

/// A route node's mark: keep moving, or a boss fights the helicopter from near or far at this node.
enum class DistanceType { Moving = 0, Near = 1, Far = 2 };

/// A vehicle the player rides along a fixed route: the truck. It moves only while started, reports arriving at the
/// end of an open route, and can be attacked like the player: its health runs out after `maxHp` hits, it burns,
/// and its destruction fails the stage.
class PlayerContainer : public Component, public IMessageHandler, public IEnemyHitAble {
public:
    static constexpr float kSpeedEase = 5;  ///< Per second: how fast the speed follows the node's.
    static constexpr float kArrived = 0.999999f;

    // Template parts and values.
    Ref<SceneObject> playerRoot;         ///< The platform the rider and a cannon stand on.
    Ref<SceneObject> enemyAttackAnchor;  ///< What enemies aim at while the player rides.
    float maxHp = 100;

    // State.
    Ref<SplinePath> spline;  ///< The route.
    float speed = 0;         ///< Wanted: the last node's value (m/s for the truck, parameter/s for the helicopter).
    bool ignorPointMoveType = false;
    float hp = 100;
    bool canStart = false;
    int curNodeIndex = 0;
    int nextNodeIndex = 0;
    float curSpeed = 0;
    float clampedParam = 0;
    float preParam = 0;
    Ref<Player> player;
    std::vector<std::shared_ptr<PlayerDot>> dotList;

    ~PlayerContainer() override;

    virtual void Init(SplinePath* route);
    virtual void SetPlayer(Player* rider);
    virtual void DoStart(bool start);
    /// Whether a node was passed: at most one per call.
    virtual bool AcrossNode(float param);
    /// The rider's object, or none.
    SceneObject* PlayerTrans() const;

    void HandleMessage(GameMessageType type) override;

    float GetDisturbRadius() const override { return 0; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float damage, PlayerHurtType hurtType, const Vec3& origion, HurtEffect hurtEffect) override;
    bool IsDead() const override { return hp <= 0; }
    void OnGetDot(std::shared_ptr<PlayerDot> dot) override;
    float GetMaxHP() const override { return maxHp; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override { return &Owner(); }

protected:
    void OnFrame() override;
    void OnDestroy() override;
    /// Health lost to a hit of this damage.
    virtual float HitCost(float) const { return 1; }
    const Spline* Route() const;
    int NodeCount() const;
    float NodeValue(int index) const;
    float NodeParameter(int index) const;
    void PlaceAt(float param, bool withRotation);
    /// For a container whose effects never run down: hides the burning overlay once the last burn's time is up.
    void RunDownBurnOverlay(float dt);

private:
    void AdvanceDots(float dt);
    void OnDotTick(PlayerDot& dot);
    void OnDotOver(PlayerDot& dot);
    void ShowBurning(float seconds);
    bool registered_ = false;
    float burnOverlayLeft_ = 0;  ///< Seconds the burning overlay stays on.
};

}  // namespace mortwake
