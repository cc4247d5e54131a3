#pragma once

#include <string>

#include "battle/i_player_hit_able.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class OilDrum;

/// The part of an oil drum the player's shots hit.
class OilDrumPlayerTrigger : public Component, public IPlayerHitAble {
public:
    Ref<OilDrum> oilDrum;
    bool isValid = false;  ///< The drum has rolled long enough for shots to count.

    bool Valid() const override { return isValid; }
    void OnHit(const DamageInfo& info) override;
    int GetBone() const override { return 0; }
    std::string GetName() const override { return ""; }
    EnemyType GetEnemyType() const override { return EnemyType::NONE; }
    SceneObject* GetMissionObject() const override { return nullptr; }
    bool CanKill(float damage, IPlayerHitAble& part) const override;
    float GetMaxHp() const override;
    float GetDefenPercent() const override { return 0; }
    void SetAimedByPlayer(bool) override {}
    SceneObject* CombinedObject() override { return &Owner(); }
};

}  // namespace mortwake
