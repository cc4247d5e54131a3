/*
 * Runs a blast zone's particles, animation and attack box together. DoActive does not switch the
 * owner object on, although DoInactive switches it off, so the caller must activate the object
 * before starting the next attack.
 */
#include "enemies/huge_special_attack_trigger.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(HugeSpecialAttackTrigger, EnemyAttackTrigger, FIELDS(bombParticle, animator), METHODS(DoActive, DoInactive));

void HugeSpecialAttackTrigger::DoActive() {
    if (SceneObject* particle = bombParticle.TryGet()) particle->SetActive(true);
    if (Animator* own = animator.TryGet()) own->Play("Attack");
    SetOpen(true);
}

void HugeSpecialAttackTrigger::DoInactive() {
    SetOpen(false);
    if (SceneObject* particle = bombParticle.TryGet()) particle->SetActive(false);
    Owner().SetActive(false);
    if (Animator* own = animator.TryGet()) own->Play("Reset");
}

}  // namespace mortwake
