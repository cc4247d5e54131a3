#include "enemies/spawn/enemy_spawn_base.h"

#include <algorithm>

#include "app/async_pool.h"
#include "battle/game_scene.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/enemy_invade_target.h"
#include "enemies/spawn/enemy_spawn_trigger.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemySpawnBase, Component,
         FIELDS(invade, invadeTrans, createSpawnCollider, createTriggerCollider, createEnemyImmediately, recycleMode,
                recycleParam, isPaused, isStoped, allSpawned),
         METHODS(DoSpawn, DoTrigger, DoActive, DoRecycle, DoStop));

namespace {

bool IsZero(const Vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

template <typename T>
void Remove(std::vector<Ref<T>>& list, const T& entry) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Ref<T>& held) { return held.TryGet() == &entry; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

SceneObject& EnemySpawnBase::MakeRootObject(const BaseSpawnAsset& asset) {
    SceneObject& object = World::Current().CreateObject(asset.name);
    object.SetLayer(kTriggersLayer);
    object.SetPose(asset.rootTrans.position, math::FromEuler(asset.rootTrans.rotation));
    return object;
}

SceneObject& EnemySpawnBase::CreateChildObject(std::string name, const Vec3& position, const Vec3& rotation,
                                               SceneObject& parent) {
    SceneObject& object = parent.GetWorld().CreateObject(std::move(name));
    object.SetPose(position, math::FromEuler(rotation));
    object.SetParent(&parent, true);
    return object;
}

SceneObject& EnemySpawnBase::CreateChildObject(std::string name, const Vec3& position, const Vec3& rotation,
                                               const Vec3& localScale, SceneObject& parent) {
    SceneObject& object = parent.GetWorld().CreateObject(std::move(name));
    object.SetPose(position, math::FromEuler(rotation));
    object.SetLocalScale(localScale);
    object.SetParent(&parent, true);
    return object;
}

void EnemySpawnBase::TakeBaseAsset(BaseSpawnAsset& asset) {
    invade = asset.invade;
    invadeTrans = asset.invadeTrans;
    recycleMode = asset.recycleMode;
    recycleParam = asset.recycleParam;
    if (asset.linkInfo) spawnLink = asset.linkInfo;
    createEnemyImmediately = asset.createEnemyImmediately;
    createSpawnCollider = asset.createSpawnCollider;
    createTriggerCollider = asset.createTriggerCollider;
    spawnCollider = &CreateBox("SpawnCollider", asset.spawnCollider, !createEnemyImmediately && createSpawnCollider);
    activeCollider =
        &CreateBox("ActiveCollider", asset.activeCollider, !createEnemyImmediately && !createSpawnCollider);
    triggerCollider = &CreateBox("TriggerCollider", asset.triggerCollider, createTriggerCollider);
    if (asset.recycleCollider)
        recycleCollider =
            &CreateBox("RecycleCollider", *asset.recycleCollider, recycleMode == EnemyRecycleMode::TRIGGER);
    if (invade) {
        enemyTarget = &CreateChild<EnemyInvadeTarget>("InvadeTarget", invadeTrans, Owner());
        invadeTarget = &enemyTarget->Owner();
    }
}

BoxCollider& EnemySpawnBase::CreateBox(const std::string& name, BoxColliderInfo& info, bool active) {
    if (IsZero(info.rootTrans.localScale)) info.rootTrans.localScale = Vec3(1);
    BoxCollider& box = CreateChild<BoxCollider>(name, info.rootTrans, Owner());
    box.center = info.center;
    box.size = info.size;
    box.isTrigger = true;
    box.Owner().SetLayer(kTriggersLayer);
    box.Owner().SetActive(active);
    return box;
}

EnemyState* EnemySpawnBase::GetEnemyStateByKey(StateKey key) {
    switch (key) {
        case StateKey::IDLE: return BaseEnemy::IDLE_STATE;
        case StateKey::APPEAR: return BaseEnemy::APPEAR_STATE;
        case StateKey::PATROL: return BaseEnemy::PATROL_STATE;
        case StateKey::WAIT: return BaseEnemy::WAIT_STATE;
        case StateKey::SHOW: return BaseEnemy::SHOW_STATE;
        default: return BaseEnemy::MOVE_STATE;
    }
}

void EnemySpawnBase::Init() {
    BindBox(spawnCollider, {this, &EnemySpawnBase::DoSpawn});
    BindBox(triggerCollider, {this, &EnemySpawnBase::DoTrigger});
    BindBox(activeCollider, {this, &EnemySpawnBase::DoActive});
    BindBox(recycleCollider, {this, &EnemySpawnBase::DoRecycle});
    if (createEnemyImmediately) DoSpawn();
}

void EnemySpawnBase::BindBox(const Ref<BoxCollider>& box, Action<> callback) {
    BoxCollider* collider = box.TryGet();
    if (!collider) return;
    EnemySpawnTrigger* relay = collider->Owner().GetComponent<EnemySpawnTrigger>();
    if (!relay) relay = &collider->Owner().AddComponent<EnemySpawnTrigger>();
    // The calls go through the virtual operations, so a kind's override answers the box.
    relay->SetOnTriggerCallback(std::move(callback));
}

void EnemySpawnBase::CreateEnemy(std::shared_ptr<EnemySpawnInfo> info, std::shared_ptr<WavePoint> pointInfo,
                                 Vec3 position, Vec3 rotation, AfterCreate afterCreate) {
    GameScene* scene = GameScene::Self();
    AsyncPool* pool = scene && info ? scene->GetEnemyPool(info->type) : nullptr;
    if (!pool) {
        log::Error("{}: no enemy pool for the spawn entry", Path());
        return;
    }
    pool->CreateObjectAsync(position, math::FromEuler(rotation),
                            {this, [this, info, pointInfo, afterCreate](SceneObject& object) {
                                 BaseEnemy* enemy = object.GetComponentInChildren<BaseEnemy>(true);
                                 if (!enemy) {
                                     log::Error("{}: the enemy template {} has no enemy", Path(), object.Name());
                                     return;
                                 }
                                 enemy->SetInvadeTarget(enemyTarget.TryGet());
                                 if (afterCreate) afterCreate(*enemy, info, pointInfo);
                             }});
}

void EnemySpawnBase::RegisterEnemy(BaseEnemy& enemy) {
    enemy.SetRecycleParam(recycleMode, recycleParam);
    enemyList.emplace_back(&enemy);
    if (GameScene* scene = GameScene::Self()) {
        scene->OnEnemyCreated(enemy);
        enemy.Owner().SetName(scene->GetEnemyName());
    }
}

void EnemySpawnBase::OnEnemyCreated(BaseEnemy& enemy, std::shared_ptr<EnemySpawnInfo>, std::shared_ptr<WavePoint>) {
    RegisterEnemy(enemy);
}

void EnemySpawnBase::DoSpawn() {
    if (GameScene* scene = GameScene::Self()) scene->OnEnemySpawnTriggered(*this);
    if (BoxCollider* box = spawnCollider.TryGet()) box->Owner().SetActive(false);
}

void EnemySpawnBase::DoTrigger() {
    if (BoxCollider* box = triggerCollider.TryGet()) box->Owner().SetActive(false);
    FireLink(LinkCondition::TRIGGER);
}

void EnemySpawnBase::DoActive() {
    if (BoxCollider* box = activeCollider.TryGet()) box->Owner().SetActive(false);
    if (BoxCollider* box = spawnCollider.TryGet()) box->Owner().SetActive(true);
}

void EnemySpawnBase::DoRecycle() {
    // Each death takes its enemy out of the list, so walk a copy, last first.
    const std::vector<Ref<BaseEnemy>> living = enemyList;
    for (auto it = living.rbegin(); it != living.rend(); ++it) {
        if (BaseEnemy* enemy = it->TryGet()) enemy->OnDead(true);
    }
}

void EnemySpawnBase::DoClear() {
    const std::vector<Ref<BaseEnemy>> living = enemyList;
    for (const Ref<BaseEnemy>& entry : living) {
        BaseEnemy* enemy = entry.TryGet();
        if (enemy && std::find(enemyList.begin(), enemyList.end(), entry) != enemyList.end()) enemy->DoRecycle();
    }
}

void EnemySpawnBase::DoStop() {
    if (GameScene* scene = GameScene::Self()) scene->OnEnemySpawnStopped(*this);
    isStoped = true;
}

void EnemySpawnBase::DoPause(bool paused) {
    isPaused = paused;
}

void EnemySpawnBase::OnEnemyDie(BaseEnemy& enemy, bool isRecycle) {
    Remove(enemyList, enemy);
    if (GameScene* scene = GameScene::Self()) scene->OnEnemyDie(enemy, isRecycle);
}

void EnemySpawnBase::OnSimulateEnemyDie(BaseEnemy& enemy) {
    Remove(simulateList, enemy);
    if (allSpawned && simulateList.empty()) OnSimulateComplete();
}

void EnemySpawnBase::OnAllEnemyDie() {
    log::Error("{} All Enemy Dead", Owner().Name());
    if (onAllEnemyDie) onAllEnemyDie();
    FireLink(LinkCondition::ALL_DIE);
}

void EnemySpawnBase::OnAllSpawned() {
    FireLink(LinkCondition::ALL_SPAWN);
}

void EnemySpawnBase::RefreshSimulateList() {
    simulateList = enemyList;
}

void EnemySpawnBase::OnSimulateComplete() {
    if (onSimulateAllEnemyDie) onSimulateAllEnemyDie();
}

void EnemySpawnBase::DoFindLinkSpawn() {
    if (!spawnLink || !spawnLink->linked) return;
    SceneObject* linked = GetWorld().Find(spawnLink->linkedSpawnName);
    spawnLink->linkedSpawn = linked ? linked->GetComponent<EnemySpawnBase>() : nullptr;
    if (!spawnLink->linkedSpawn)
        log::Error("{}: the linked spawn point {} does not exist", Path(), spawnLink->linkedSpawnName);
}

void EnemySpawnBase::FireLink(LinkCondition condition) {
    if (!spawnLink || !spawnLink->linked || spawnLink->linkCondition != condition) return;
    StartRoutine(LinkLater(spawnLink->delay, spawnLink->linkedSpawn, spawnLink->linkEvnt));
}

Routine EnemySpawnBase::LinkLater(float delay, Ref<EnemySpawnBase> target, LinkEvnt action) {
    co_await Seconds(delay);
    EnemySpawnBase* point = target.TryGet();
    if (!point) co_return;
    switch (action) {
        case LinkEvnt::SPAWN: point->DoSpawn(); break;
        case LinkEvnt::TRIGGER: point->DoTrigger(); break;
        case LinkEvnt::RECYCLE: point->DoRecycle(); break;
        case LinkEvnt::NONE: break;
    }
}

int EnemySpawnBase::PickWeightedIndex(const std::vector<std::shared_ptr<WaveSpawnInfo>>& entries, float r) {
    for (int i = static_cast<int>(entries.size()) - 1; i >= 1; --i) {
        if (entries.at(i - 1)->weight <= r && r < entries.at(i)->weight) return i;
    }
    return 0;
}

void EnemySpawnBase::CreateWeighted(const std::vector<std::shared_ptr<WaveSpawnInfo>>& entries,
                                    const std::vector<std::shared_ptr<WavePoint>>& places) {
    if (entries.empty() || places.empty()) {
        log::Error("{}: a spawn point needs an enemy choice and a place", Path());
        return;
    }
    Random& random = Random::Shared();
    const float roll = random.Range(0.0f, entries.back()->weight);
    const std::shared_ptr<WavePoint>& place = places.at(random.Range(0, static_cast<int>(places.size())));
    const std::shared_ptr<WaveSpawnInfo>& choice = entries.at(PickWeightedIndex(entries, roll));
    CreateEnemy(choice, place, place->info.position, place->info.rotation, {this, &EnemySpawnBase::OnEnemyCreated});
}

void EnemySpawnBase::InitPlacedEnemy(BaseEnemy& enemy, const std::shared_ptr<EnemySpawnInfo>& info,
                                     const WavePoint* place) {
    const StateKey key = place ? place->pointState : StateKey::MOVE;
    // A pooled enemy would otherwise walk a former life's patrol and call a former point when hit.
    enemy.SetPatrolInfo(std::make_shared<EnemyPatrolInfo>());
    enemy.SetHitCallBack({});
    enemy.Init(info->type, GetEnemyStateByKey(key), place ? place->pointActionID : 0, *info);
    enemy.SetDeadCallback({this, &EnemySpawnBase::OnEnemyDie});
    enemy.SetSimulateDead({this, &EnemySpawnBase::OnSimulateEnemyDie});
}

void EnemySpawnBase::CopyBaseColliders(BaseSpawnAsset& asset) const {
    const SceneObject& object = Owner();
    asset.name = object.Name();
    asset.rootTrans.position = object.Position();
    asset.rootTrans.rotation = object.EulerAngles();
    asset.rootTrans.localScale = Vec3(0);
    asset.createSpawnCollider = createSpawnCollider;
    asset.createTriggerCollider = createTriggerCollider;
    asset.createEnemyImmediately = createEnemyImmediately;
    asset.recycleMode = recycleMode;
    asset.recycleParam = recycleParam;
    asset.linkInfo = spawnLink;
    asset.invade = invade;
    asset.invadeTrans = invadeTrans;
    auto copyBox = [](const Ref<BoxCollider>& box, BoxColliderInfo& into) {
        const BoxCollider* collider = box.TryGet();
        if (!collider) return;
        const SceneObject& boxObject = collider->Owner();
        into.rootTrans = TransInfo{boxObject.Position(), boxObject.EulerAngles(), boxObject.LocalScale()};
        into.center = collider->center;
        into.size = collider->size;
    };
    copyBox(spawnCollider, asset.spawnCollider);
    copyBox(activeCollider, asset.activeCollider);
    copyBox(triggerCollider, asset.triggerCollider);
    if (recycleCollider) {
        asset.recycleCollider = std::make_shared<BoxColliderInfo>();
        copyBox(recycleCollider, *asset.recycleCollider);
    }
}

}  // namespace mortwake
