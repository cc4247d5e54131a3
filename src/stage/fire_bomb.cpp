/*
 * Sets a thrown bomb off by fuse or by contact, both ending in Blast(), which builds the burn,
 * explodes, plays the sound and starts the removal. Activate() readies the body before the throw
 * and arms the fuse.
 */
#include "stage/fire_bomb.h"

#include "battle/player.h"
#include "battle/weapon_base.h"
#include "enemies/bezier_move.h"
#include "engine/core/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(FIRE_BOMB, BlastProp, FIELDS(damage, damageConstant, dotInterval, dotDuration));

void FIRE_BOMB::Init() {
    BlastProp::Init();
    // A kinematic body would not answer to forces, so the throw needs this off.
    if (RigidBody* body = body_.TryGet()) body->isKinematic = false;
}

void FIRE_BOMB::Activate(const Vec3& direction) {
    (void)direction;
    Init();
    if (BezierMove* move = move_.TryGet()) move->SetEnabled(true);
    Owner().SetActive(true);
    Throw();
    haveBoom = false;
    isDelay = true;
}

void FIRE_BOMB::OnWork() {
    if (!FuseRunsOut()) return;
    // The fuse measures the burning by the gun in hand, a contact by the strongest gun.
    Player* player = BattlePlayer();
    WeaponBase* gun = player ? player->curWeapon.TryGet() : nullptr;
    Blast(gun ? gun->GetDamage() : 0);
}

void FIRE_BOMB::OnContact(const SceneObject& other) {
    (void)other;
    if (haveBoom) return;
    isDelay = false;
    if (BezierMove* move = move_.TryGet()) move->SetEnabled(false);
    Player* player = BattlePlayer();
    Blast(player ? player->GeMaxDamage() : 0);
}

void FIRE_BOMB::Blast(float gunDamage) {
    // With damage 0.5, a gun of 40 and a constant of 10 the burn is 30; without a gun only the
    // constant is left.
    burning_ = PlayerDot(damage * gunDamage + damageConstant, dotInterval, dotDuration, DotType::BURNING, false);
    Explode(&burning_);
    Boom(false);
    PlayBlastSound();
    StartRoutine(Suicide());
}

}  // namespace mortwake
