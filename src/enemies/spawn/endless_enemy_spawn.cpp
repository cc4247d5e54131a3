#include "enemies/spawn/endless_enemy_spawn.h"

#include "battle/game_scene.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/enemy_spawn_trigger.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "stage/scene_prefabs.h"

namespace mortwake {

DESCRIBE(EndlessEnemySpawn, EnemySpawnBase,
         FIELDS(maxSpawn, maxLimitNum, interval, duration, waveColdDown, needCloseTrigger, isSpawn, intervalCount,
                durationCount, coldDownCount, maxSpawnRecorder));

EnemySpawnBase& EndlessEnemySpawn::CreateFromAsset(EndlessSpawnAsset& asset) {
    EndlessEnemySpawn& point = EnemySpawnBase::CreateFromAsset<EndlessEnemySpawn>(asset);
    point.maxSpawn = asset.maxSpawn;
    point.maxLimitNum = asset.maxLimitNum;
    point.interval = asset.interval;
    point.duration = asset.duration;
    point.waveColdDown = asset.waveColdDown;
    point.needCloseTrigger = asset.needCloseTrigger;
    point.wavePoint = asset.wavePoint;
    point.enemyInfo = asset.enemyInfo;
    if (asset.needCloseTrigger) point.closeCollider = &point.CreateBox("CloseTrigger", asset.closeCollider, true);
    point.Init();
    return point;
}

void EndlessEnemySpawn::Init() {
    EnemySpawnBase::Init();
    maxSpawnRecorder = maxSpawn;
    if (BoxCollider* box = needCloseTrigger ? closeCollider.TryGet() : nullptr) {
        EnemySpawnTrigger* relay = box->Owner().GetComponent<EnemySpawnTrigger>();
        if (!relay) relay = &box->Owner().AddComponent<EnemySpawnTrigger>();
        relay->SetOnTriggerCallback({this, &EndlessEnemySpawn::OnCloseColliderTrigger});
    }
}

void EndlessEnemySpawn::OnCloseColliderTrigger() {
    if (BoxCollider* box = closeCollider.TryGet()) box->Owner().SetActive(false);
    DoStop();
}

void EndlessEnemySpawn::DoSpawn() {
    EnemySpawnBase::DoSpawn();
    isSpawn = true;
    coldDownCount = 0;
    intervalCount = 0;
    durationCount = duration;
}

bool EndlessEnemySpawn::CaculateValue_Greater_0(float& value, float dt, void (EndlessEnemySpawn::*onCrossZero)()) {
    if (value < 0) return false;
    value -= dt;
    if (value > 0) return true;
    (this->*onCrossZero)();
    return value > 0;
}

void EndlessEnemySpawn::OnColdOver() {
    durationCount = duration;
}

void EndlessEnemySpawn::OnDurationOver() {
    coldDownCount = waveColdDown;
}

void EndlessEnemySpawn::OnIntervalOver() {
    intervalCount = interval;
    CreateEnemy();
}

void EndlessEnemySpawn::DoLogic(float dt) {
    if (isStoped || isPaused || !isSpawn || allSpawned) return;
    if (CaculateValue_Greater_0(coldDownCount, dt, &EndlessEnemySpawn::OnColdOver)) return;
    if (CaculateValue_Greater_0(durationCount, dt, &EndlessEnemySpawn::OnDurationOver))
        CaculateValue_Greater_0(intervalCount, dt, &EndlessEnemySpawn::OnIntervalOver);
}

void EndlessEnemySpawn::CreateEnemy() {
    GameScene* scene = GameScene::Self();
    if (scene && scene->EnemyCount() >= maxLimitNum) return;
    if (maxSpawn == 0) return;
    maxSpawn -= 1;
    CreateWeighted(enemyInfo, wavePoint);
    allSpawned = maxSpawn == 0;
    if (allSpawned) OnAllSpawned();
}

void EndlessEnemySpawn::OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo> info,
                                       std::shared_ptr<WavePoint> pointInfo) {
    EnemySpawnBase::OnEnemyCreated(enemy, info, pointInfo);
    InitPlacedEnemy(enemy, info, pointInfo.get());
}

void EndlessEnemySpawn::OnEnemyDie(BaseEnemy& enemy, bool isRecycle) {
    EnemySpawnBase::OnEnemyDie(enemy, isRecycle);
    if (allSpawned && enemyList.empty()) OnAllEnemyDie();
}

void EndlessEnemySpawn::DoStop() {
    if (GameScene* scene = GameScene::Self()) scene->OnEnemySpawnStopped(*this);
    DoReset();
}

void EndlessEnemySpawn::DoReset() {
    isSpawn = false;
    isPaused = false;
    isStoped = false;
    maxSpawn = maxSpawnRecorder;
    durationCount = duration;
    coldDownCount = 0;
    intervalCount = 0;
    allSpawned = false;
}

void EndlessEnemySpawn::Copy2Asset() {
    auto asset = std::make_shared<EndlessSpawnAsset>();
    CopyBaseColliders(*asset);
    asset->maxSpawn = maxSpawnRecorder;
    asset->maxLimitNum = maxLimitNum;
    asset->interval = interval;
    asset->duration = duration;
    asset->waveColdDown = waveColdDown;
    asset->needCloseTrigger = needCloseTrigger;
    if (BoxCollider* box = needCloseTrigger ? closeCollider.TryGet() : nullptr) {
        const SceneObject& object = box->Owner();
        asset->closeCollider.rootTrans = TransInfo{object.Position(), object.EulerAngles(), object.LocalScale()};
        asset->closeCollider.center = box->center;
        asset->closeCollider.size = box->size;
    }
    asset->wavePoint = wavePoint;
    asset->enemyInfo = enemyInfo;
    if (ScenePrefabs* builder = GetWorld().FindComponent<ScenePrefabs>())
        builder->EditedLevel().endlessSpawns.push_back(asset);
}

}  // namespace mortwake
