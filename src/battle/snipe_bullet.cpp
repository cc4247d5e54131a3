/*
 * Flies a bullet straight ahead once Init has set canStart, measures its distance from startPos,
 * and applies the prepared hits when shootLength is covered, or removes it unspent when its life
 * ends first.
 */
#include "battle/snipe_bullet.h"

#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(SnipeBullet, Component, FIELDS(speed, isSpecial));

void SnipeBullet::Init(const Vec3& position, const Vec3& forward, float force, std::vector<WeaponHitInfo>* hits) {
    startPos = position;
    direction = math::Normalize(forward);
    if (glm::length(direction) > 0) Owner().SetRotation(math::LookRotation(direction));
    hitForce = force;
    // Only the pointer is kept, so the list must outlive the flight, and the hits applied are
    // those it holds on arrival.
    hitInfo = hits;
    // Without hits shootLength keeps its default of 1000 m: at the default 60 m/s for 10 s the
    // bullet covers 600 m, so its life ends first.
    if (hits && !hits->empty()) {
        targetPos = hits->front().dmg.hurtPos;
        shootLength = glm::distance(position, targetPos);
    }
    life = kLife;
    gameScene = GameScene::Self();
    canStart = true;
}

void SnipeBullet::Update() {
    if (!canStart) return;
    const float dt = Time::Delta();
    life -= dt;
    if (life <= 0) {
        DestroyThis();
        return;
    }
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (speed * dt));
    if (glm::distance(Owner().Position(), startPos) < shootLength) return;
    // A step can overshoot, so the bullet is put on the target before the hits apply.
    Owner().SetPosition(targetPos);
    OnArriveTargetPos();
    DestroyThis();
}

void SnipeBullet::OnArriveTargetPos() {
    if (!hitInfo) return;
    // A hit may kill and so change what the list's owner holds: apply a copy.
    const std::vector<WeaponHitInfo> hits = *hitInfo;
    for (const WeaponHitInfo& prepared : hits) {
        if (IPlayerHitAble* target = prepared.hitObj.TryGet()) target->OnHit(prepared.dmg);
    }
}

void SnipeBullet::DestroyThis() {
    canStart = false;
    Destroy(Owner());
}

}  // namespace mortwake
