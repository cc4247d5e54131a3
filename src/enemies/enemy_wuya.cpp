#include "enemies/enemy_wuya.h"

#include "app/async_pool.h"
#include "app/game_audio_manager.h"
#include "battle/game_scene.h"
#include "battle/helicopter_container.h"
#include "battle/player.h"
#include "enemies/enemy_bullet.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyWuya, BaseEnemy,
         FIELDS(curBullet, distance, obj_Tip, distance_Speed, flySpeed, normalSpeed, creatClip, obj_Boom));

namespace {

SceneObject* PlayerBody() {
    GameScene* scene = GameScene::Self();
    Player* hero = scene ? scene->player.TryGet() : nullptr;
    return hero ? hero->GetTransform() : nullptr;
}

}  // namespace

void EnemyWuya::OnWake() {
    BaseEnemy::OnWake();
    if (!curBullet) curBullet = GetComponent<EnemyBullet>();
    // Once a battle the crows' pool goes under the player's container, so that every crow moves with the
    // helicopter it flies at.
    GameScene* scene = GameScene::Self();
    Player* hero = scene ? scene->player.TryGet() : nullptr;
    PlayerContainer* ride = hero ? hero->Container() : nullptr;
    AsyncPool* pool = scene ? scene->GetEnemyPool(EnemyType::E_WUYA) : nullptr;
    if (!scene || scene->ChangePool || !ride || !pool) return;
    scene->ChangePool = true;
    pool->Owner().SetParent(&ride->Owner(), true);
}

SceneObject* EnemyWuya::AttackPoint() {
    if (!helicopter) {
        GameScene* scene = GameScene::Self();
        Player* hero = scene ? scene->player.TryGet() : nullptr;
        helicopter = hero ? dynamic_cast<HelicopterContainer*>(hero->Container()) : nullptr;
    }
    HelicopterContainer* ride = helicopter.TryGet();
    return ride ? ride->wuYaAttackPos.TryGet() : nullptr;
}

void EnemyWuya::Init(EnemyType type, EnemyState*, int, const EnemySpawnInfo& info) {
    if (SceneObject* burst = obj_Boom.TryGet()) burst->SetActive(false);
    BeginLife(type, 0, info);
    state = nullptr;
    launched_ = false;
    SceneObject* aim = AttackPoint();
    EnemyBullet* flight = curBullet.TryGet();
    if (!aim || !flight) {
        // Without a helicopter there is nothing to fly at: the crow leaves at once, so that its spawn point does
        // not wait on it for ever.
        DoRecycle();
        return;
    }
    flight->SetEnabled(true);
    flight->Init(damage, aim->Position());
    flight->SetPoint(aim);
    flight->flyTime = normalSpeed;
    launched_ = true;
    if (SceneObject* hero = PlayerBody()) {
        const Vec3 ahead = hero->Position() - Owner().Position();
        if (glm::dot(ahead, ahead) > math::kEpsilon) Owner().SetRotation(math::LookRotation(math::Normalize(ahead)));
    }
    if (GameAudioManager* audio = GameAudioManager::Instance(); audio && creatClip)
        audio->PlaySoundInGame(creatClip, false, false);
    if (SceneObject* tip = obj_Tip.TryGet()) tip->SetActive(false);
}

void EnemyWuya::OnFrame() {
    EnemyBullet* flight = curBullet.TryGet();
    SceneObject* hero = PlayerBody();
    if (!launched_ || !flight || !hero) return;
    const float away = glm::length(hero->Position() - Owner().Position());
    SceneObject* tip = obj_Tip.TryGet();
    if (tip && away < distance && !tip->ActiveSelf()) tip->SetActive(true);
    if (away <= distance_Speed && flight->flyTime != flySpeed) flight->flyTime = flySpeed;
    // Its curve ends where the door was at the launch; a helicopter that flew on is missed, and the crow bursts
    // there rather than fly on for ever with its spawn point waiting on it.
    if (!flight->stopMove && !flight->Bursting() && flight->FlightShare() >= 1) flight->BurstInTheAir();
}

void EnemyWuya::OnHit(const DamageInfo& hit) {
    RunHitCallback();
    lastDamage = hit;
    hasLastDamage = true;
    PlayDeadAudioAtBody();
    if (EnemyBullet* flight = curBullet.TryGet()) {
        flight->stopMove = true;
        flight->HurtThis();
    }
    if (SceneObject* burst = obj_Boom.TryGet()) burst->SetActive(true);
}

void EnemyWuya::OnDisable() {
    // The projectile's end puts the crow away: that is its death, reported once as a recycle so that its spawn
    // point and the kill tasks stop waiting on it.
    if (launched_) {
        launched_ = false;
        ReportDeath(true);
    }
}

}  // namespace mortwake
