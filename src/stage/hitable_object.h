#pragma once

#include <string>

#include "battle/i_player_hit_able.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A scene prop's body that the player's shots wear down: no defence, no hit effect; the callback runs once when
/// its endurance is gone.
class HitableObject : public Component, public IPlayerHitAble {
public:
    float MaxEndurance = 0;
    float endurance = 0;
    Action<> callback;

    void Init(float endurance, Action<> callback);

    bool Valid() const override { return true; }
    void OnHit(const DamageInfo& info) override;
    int GetBone() const override;
    std::string GetName() const override;
    EnemyType GetEnemyType() const override;
    SceneObject* GetMissionObject() const override { return nullptr; }
    bool CanKill(float, IPlayerHitAble&) const override { return false; }
    float GetMaxHp() const override { return MaxEndurance; }
    float GetDefenPercent() const override { return 0; }
    void SetAimedByPlayer(bool) override {}
    SceneObject* CombinedObject() override { return &Owner(); }
};

}  // namespace mortwake
