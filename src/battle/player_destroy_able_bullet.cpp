/*
 * Flies a projectile straight along the direction fixed by Init, until its hit points run out or
 * its trigger ends it. Both endings go through DoDestroy, and canStart gates movement and damage,
 * so neither works before Init or after the end.
 */
#include "battle/player_destroy_able_bullet.h"

#include "battle/player_destroy_able_bullet_trigger.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(PlayerDestroyAbleBullet, Component, FIELDS(maxHp, speed, trigger));

void PlayerDestroyAbleBullet::Init(const Vec3& aimedAt, std::function<void()> onDestroy,
                                   std::function<void()> onTrigger) {
    hp = maxHp;
    target = aimedAt;
    moveDirection = math::Normalize(aimedAt - Owner().Position());
    canStart = true;
    onDestroyCallBack = std::move(onDestroy);
    if (PlayerDestroyAbleBulletTrigger* own = trigger.TryGet()) own->onTriggerCallback = std::move(onTrigger);
}

void PlayerDestroyAbleBullet::OnFrame() {
    if (!canStart) return;
    Owner().SetPosition(Owner().Position() + moveDirection * Time::Delta() * speed * speedRatio);
}

void PlayerDestroyAbleBullet::OnHit(const DamageInfo& info) {
    if (!canStart) return;
    // With maxHp 10, hits of 6 and 4 leave 4 and then 0; reaching exactly 0 already destroys it.
    hp -= info.damage;
    if (hp <= 0) DoDestroy();
}

void PlayerDestroyAbleBullet::DoDestroy() {
    // Cleared before the callback runs, so a hit that arrives during it is ignored.
    canStart = false;
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
    if (onDestroyCallBack) onDestroyCallBack();
}

}  // namespace mortwake
