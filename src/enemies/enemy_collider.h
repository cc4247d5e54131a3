#pragma once

#include <memory>
#include <string>

#include "battle/i_player_hit_able.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

class AudioClip;
class BaseEnemy;
class Collider;
class Material;
class Renderer;

/// One body part of an enemy that the player's shots and blasts hit: it hands each hit to its enemy, and on
/// bosses it can be a breakable part with hit points of its own.
class EnemyCollider : public Component, public IPlayerHitAble {
public:
    Ref<Collider> collider;  ///< On layer 9; found on the object when the template leaves it out.
    int bone = 0;            ///< Humanoid bone id; becomes the hit's hurtBone.
    bool invalid = false;
    bool changeDamage = false;  ///< A breakable part: damage is scaled, and may be taken from guns only.
    bool onlyGun = false;
    float damageFloat = 0.5f;
    float curHp = 0;  ///< The part's own hit points; 0 for an ordinary part.
    float maxCurHp = 0;
    Ref<SceneObject> stillPartical;
    Ref<SceneObject> boomPartical;
    std::shared_ptr<AudioClip> boomClip;
    Ref<Renderer> curMesh;
    Ref<Renderer> curSkinMesh;
    Color hurtColor{1, 0, 0, 1};
    Color normalColor = Color::White();
    float ResetTime = 1;  ///< Seconds after the last hit before the normal colour returns.
    Ref<SceneObject> obj_BoomBack;
    std::shared_ptr<Material> obj_BoomMaterial;
    bool haveCheck = false;

    virtual void Init(BaseEnemy& owner);
    BaseEnemy* Enemy() const;
    void Boom();
    void OpenTip(bool isTip);

    bool Valid() const override { return !invalid; }
    void OnHit(const DamageInfo& info) override;
    int GetBone() const override { return bone; }
    std::string GetName() const override;
    EnemyType GetEnemyType() const override;
    SceneObject* GetMissionObject() const override;
    bool CanKill(float damage, IPlayerHitAble& part) const override;
    float GetMaxHp() const override;
    float GetDefenPercent() const override;
    void SetAimedByPlayer(bool aimed) override;
    SceneObject* CombinedObject() override { return &Owner(); }

protected:
    /// The hit as the part takes it; `info` may be scaled on the way.
    virtual void TakeHit(DamageInfo& info);

private:
    void OnWake() override;
    void Flash();
    Routine ReCoverColor();

    Ref<BaseEnemy> enemy_;
    float flashUntil_ = 0;
    bool flashing_ = false;
};

}  // namespace mortwake
