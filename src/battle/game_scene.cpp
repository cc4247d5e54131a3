/*
 * Runs a battle scene: it makes the object pools, builds the player, camera and fighting page, and
 * drives spawns and enemies each frame. OnWake reads the stage, makes the pools and starts SetUp,
 * which creates the player after a delay; StartGame sets the battle playing.
 * OnEnemySpawnTriggered, OnEnemyCreated and OnEnemyDie keep the lists that the pause, freeze,
 * damage and search calls walk. Hooks on enemies and spawns may change those lists, so loops that
 * call them walk a copy.
 */
#include "battle/game_scene.h"

#include <algorithm>

#include "app/async_pool.h"
#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle/base_camera_script.h"
#include "battle/damage_info.h"
#include "battle/fire_line.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/player_spawn_point.h"
#include "battle/time_speed_ctrl.h"
#include "battle_ui/fighting_page.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "enemies/base_enemy.h"
#include "enemies/spawn/i_enemy_spawn.h"
#include "engine/anim/rig.h"
#include "engine/core/describe.h"
#include "engine/core/enum_info.h"
#include "engine/core/log.h"
#include "engine/core/types.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "sdk/manager/fps_counter.h"
#include "stage/fighting_data_manager.h"
#include "stage/process.h"
#include "stage/prop_manager.h"
#include "stage/scene_prefabs.h"

namespace mortwake {

DESCRIBE_ENUM(GameMode, None, PlayerMode, CannonMode, Animation, SnipeMode, CG);
DESCRIBE_ENUM(GamePlayingState, Loading, Playing, GameOver, Paused);
DESCRIBE(GameScene, Component, FIELDS(leftPoints, rightPoints, limbsPool),
         METHODS(StartGame, ChangeQuality, Test1, Test2));

namespace {

// Indexed by the PlayerType value in SetUp, so the order has to follow that enum and each of its
// values needs an entry.
const char* const kPlayerModels[] = {"Player1", "Player2", "Player3"};

/// The entries of `list` as they are now: hooks called while walking may add or remove entries.
template <typename T>
std::vector<Ref<T>> Snapshot(const std::vector<Ref<T>>& list) {
    return list;
}

// Asked of the live list while a snapshot is walked: an entry that an earlier hook removed is then
// skipped, though its object may still exist.
template <typename T>
bool Holds(const std::vector<Ref<T>>& list, const Ref<T>& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Without a message bus the message is dropped.
void Send(GameMessageType type) {
    if (GlobalMessage* bus = GlobalMessage::Instance()) bus->SendGlobalMessage(type);
}

/// An effect's rotation that points its front along `normal` (out of the surface hit).
Quat FacingAlong(const Vec3& normal) {
    // A zero normal gives no direction to look along, so a fixed one stands in for it.
    return math::LookRotation(glm::length(normal) > 0 ? normal : -math::kForward);
}

// Compared with the radius squared, which saves the root: offsets of 3 and 4 give 25, just as a
// radius of 5 does.
float SquaredDistance(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Searches the world only while the cached reference is empty; the result is nullptr when there is
// no world or no battle scene in it.
GameScene* GameScene::Self() {
    if (!instance_) {
        World* world = World::TryCurrent();
        instance_ = world ? world->FindComponent<GameScene>() : nullptr;
    }
    return instance_.TryGet();
}

void GameScene::OnWake() {
    instance_ = this;
    timeSpeedCtrl = GetWorld().FindComponent<TimeSpeedCtrl>();
    if (FightingDataManager* battle = FightingDataManager::Instance()) battle->InitData();
    PropManager::Instance();  // makes the pick-up pool once; it outlives the scene
    scenePrefabs_ = GetWorld().FindComponent<ScenePrefabs>();
    // The stage being played decides the ids and hands them to the level builder, before the level
    // asset is asked for below. Without a stage the builder's own level id counts.
    if (StageData* stage = FightingDataManager::PlayingStage()) {
        levelID = stage->levelID;
        stagePlayType = static_cast<int>(stage->stagePlayType);
        if (scenePrefabs_) {
            scenePrefabs_->levelID = stage->levelID;
            scenePrefabs_->stageID = stage->id;
        }
    } else if (scenePrefabs_) {
        levelID = scenePrefabs_->levelID;
    }
    ChangePool = false;
    // Without a level builder this is a battle without a stage (tools, tests): pools, but no level, player or rig.
    if (!scenePrefabs_) {
        MakePools();
        return;
    }
    std::shared_ptr<LevelInfoAsset> level = scenePrefabs_->GetLevelInfoAsset();
    // A missing level asset falls back to default spawn point data, so playerSpawnPoint is set in
    // either case.
    PlayerSpawnPoint& spawn =
        PlayerSpawnPoint::CreatePlayerSpawnPoint(level ? level->playerSpawnPoint : PlayerSpawnPointAssets{});
    playerSpawnPoint = &spawn;
    spawn.Init();
    MakePools();
    StartRoutine(SetUp());
}

// Each pool sits at the index of its enum value, which lets GetEnemyPool turn a type straight into
// an index.
void GameScene::MakePools() {
    for (int i = 0; i < kEnemyKinds; ++i) {
        // The template path is built from the enum member's name, so renaming a member means
        // renaming its template too. A value without a name uses its number.
        const std::string* member = Types::EnumOf<EnemyType>()->NameOf(i);
        const std::string name = member ? *member : std::to_string(i);
        enemyPool[i] = AsyncPool::Init(name, "Prefabs/Daroves/" + name, 0);
    }
    auto effect = [](const char* name) {
        return Ref<AsyncPool>(AsyncPool::Init(name, std::string("Prefabs/Effects/") + name, kEffectsMadeAtOnce));
    };
    hitHead = effect("HitHead");
    hitBlood = effect("HitBlood");
    hitWall = effect("HitWall");
    hitMetal = effect("HitMetal");
    hitRouRou = effect("HitRouRou");
    fireLine = effect("FireLine");
    stunEffect = effect("StunEffect");
    fireLineCannon = effect("FireLineCannon");
    for (int i = 0; i < kBossCarBulletKinds; ++i) {
        // Kinds count from 0 but the templates from 1: kind 0 is made from Zidan_1.
        bossCarBullet[i] = AsyncPool::Init(std::to_string(i), "Prefabs/Bullet/Zidan_" + std::to_string(i + 1), 1);
    }
}

// The order matters: the player must exist before the page and weapons are given to it, and the
// page before SetUI. The scene's prefabs are loaded last.
Routine GameScene::SetUp() {
    co_await Seconds(kSetUpDelay);
    PlayerSpawnPoint* spawn = playerSpawnPoint.TryGet();
    // The spawn point may have gone during the delay.
    if (!spawn) co_return;
    spawn->ResetPointPosition();
    const PlayerType type = Player::GetPlayerType(PlayerDataSystem::Player().roleID);
    SceneObject& start = spawn->GetStartPoint(-1);
    SceneObject* made = Template::Instantiate(std::string("Prefabs/Player/") + kPlayerModels[static_cast<int>(type)]);
    // Without a player there is nothing to control, so the set-up ends here, whereas a missing
    // camera below is logged and the set-up goes on.
    player = made ? made->GetComponentInChildren<Player>() : nullptr;
    if (!player) {
        log::Error("{}: the player's template has no player", Path());
        co_return;
    }
    made->SetPose(start.Position(), start.Rotation());
    SceneObject* rig = Template::Instantiate("MainCamera");
    mainCamera = rig ? rig->GetComponentInChildren<BaseCameraScript>() : nullptr;
    gameMode = spawn->GetFinalGameMode();
    if (BaseCameraScript* camera = mainCamera.TryGet())
        camera->Init(&spawn->GetCameraPoint(-1), gameMode);
    else
        log::Error("{}: the camera rig has no camera script", Path());
    if (UIManager* pages = UIManager::Instance()) {
        fightingPage = pages->ShowPage<FightingPage>(false, [](FightingPage& page) { page.GameStartShow(); });
    }
    player->SetUI(fightingPage.TryGet());
    WeaponType forcedType = WeaponType::None;
    FightingDataManager* battle = FightingDataManager::Instance();
    // The first gun comes from the battle's forced weapon, else from the spawn point's, else from
    // the player's own choice. The second gun has no battle override. Without a battle manager
    // forcedType stays None.
    std::string first = battle ? battle->GetForceWeapon(forcedType) : std::string();
    if (first.empty()) first = spawn->forceWeapon1;
    if (first.empty()) first = PlayerDataSystem::GetFirstGunName();
    std::string second = spawn->forceWeapon2;
    if (second.empty()) second = PlayerDataSystem::GetSecondGunName();
    player->Init(first, second, forcedType);
    RegistEnemyTarget(*player, true);
    if (ScenePrefabs* prefabs = scenePrefabs_.TryGet()) prefabs->LoadScenePrefabs();
}

// Loading is closed in the frame counter before its game phase starts. A random mission does not
// get the move to point 0; without a process the move does happen.
void GameScene::StartGame() {
    if (FPSCounter* counter = FPSCounter::Instance()) {
        counter->EndLoading();
        counter->StartGame();
    }
    Process* process = Process::Instance();
    if (process) process->Activate();
    gameState = GamePlayingState::Playing;
    if (!process || !process->randomMission) DoChangePlayerPoint(0);
}

// Returns the path's recoverControl value, or 0 when there is no spawn point or no path to walk.
// The value is returned even if no player is there to start the walk.
float GameScene::DoChangePlayerPoint(int index) {
    PlayerSpawnPoint* spawn = playerSpawnPoint.TryGet();
    if (!spawn) return 0;
    spawn->DoChangePlayerPoint(index);
    SnipeModePath* path = spawn->ContainsPath() ? spawn->GetPlayerMovePath() : nullptr;
    if (!path) return 0;
    if (Player* hero = player.TryGet()) hero->StartPathMove(*path);
    return path->recoverControl;
}

void GameScene::OnFrame() {
    const float dt = Time::Delta();
    for (const Ref<IEnemySpawn>& spawn : Snapshot(allEnemySpawn)) {
        if (spawn && Holds(allEnemySpawn, spawn)) spawn->DoLogic(dt);
    }
    // This snapshot is taken after the spawns ran, so an enemy they just added gets its logic in
    // the same frame. One added during this loop waits for the next.
    for (const Ref<BaseEnemy>& enemy : Snapshot(enemyList)) {
        // Crows run their own update.
        if (!enemy || !Holds(enemyList, enemy) || enemy->GetEnemyType() == EnemyType::E_WUYA) continue;
        enemy->DoLogic(dt);
    }
}

// Playing is the one state that runs; Loading, GameOver and Paused all pause enemies and spawns.
void GameScene::SetGameState(GamePlayingState state) {
    gameState = state;
    SetPaused(state != GamePlayingState::Playing);
}

void GameScene::SetPaused(bool pause) {
    // Set before the hooks run, so that they already read the new state. EnvirmentManager also
    // polls it before it restores the time scale.
    isPause = pause;
    for (const Ref<BaseEnemy>& enemy : Snapshot(enemyList)) {
        if (enemy && Holds(enemyList, enemy)) enemy->DoPause(pause);
    }
    PauseAllEnemySpawn(pause);
}

void GameScene::ChangeControlMode(ControlMode mode) {
    if (Player* hero = player.TryGet()) hero->SetControlMode(mode);
}

// gameMode changes before messages and hooks go out, so that they see the new mode, while `old` is
// kept to tell which mode is being left. The player is a target for enemies in each mode except
// SnipeMode; None leaves the target list as it was.
void GameScene::ChangeGameMode(GameMode mode) {
    BaseCameraScript* camera = mainCamera.TryGet();
    // Needed only when an animation is really left; going from Animation to Animation keeps it
    // running.
    if (camera && mode != GameMode::Animation && gameMode == GameMode::Animation) camera->ResetAnimation();
    const GameMode old = gameMode;
    gameMode = mode;
    if (camera) camera->ChangeCameraControl(false);
    Player* hero = player.TryGet();
    switch (mode) {
        case GameMode::PlayerMode:
            ChangeControlMode(ControlMode::TWO_SIDE);
            Send(GameMessageType::GameMode_Player);
            if (hero) RegistEnemyTarget(*hero, true);
            break;
        case GameMode::CannonMode:
            ChangeControlMode(ControlMode::ONLY_ROT);
            // A battle without a stage has no stations: the camera keeps the cannon it was given.
            if (hero && playerSpawnPoint) {
                hero->SetCannon(playerSpawnPoint->GetPlayerCannon());
                if (camera) camera->SetCameraTarget_Cannon(hero->Cannon());
            }
            // Asked again, because the spawn point may have given no cannon.
            if (PlayerCannon* cannon = hero ? hero->Cannon() : nullptr) {
                if (FightingPage* page = hero->uiInGame.TryGet()) {
                    // The cannon may keep this action longer than the page lives, so the lambda
                    // holds a reference it can test and not a bare pointer.
                    Ref<FightingPage> shown = page;
                    cannon->BindDisplayEnergyAction([shown](float value, bool isHot) {
                        if (FightingPage* live = shown.TryGet()) live->GunHotShow(value, isHot);
                    });
                }
            }
            if (hero) RegistEnemyTarget(*hero, true);
            Send(GameMessageType::GameMode_Cannon);
            if (hero) hero->SetVisiable(false);
            break;
        case GameMode::Animation:
            ChangeControlMode(ControlMode::NONE);
            if (hero) RegistEnemyTarget(*hero, true);
            Send(GameMessageType::GameMode_Animation);
            break;
        case GameMode::SnipeMode:
            ChangeControlMode(ControlMode::ONLY_ROT);
            Send(GameMessageType::GameMode_Snipe);
            if (hero) hero->ZoomSnipe();
            // Takes the player off the target list; entering one of the other modes puts it back.
            if (hero) RegistEnemyTarget(*hero, false);
            break;
        case GameMode::CG:
            Send(GameMessageType::CG);
            ChangeControlMode(ControlMode::NONE);
            if (hero) RegistEnemyTarget(*hero, true);
            break;
        case GameMode::None: break;
    }
    // Done after the switch, once the new mode is set up. The cannon is made inactive before
    // SetCannon(nullptr), as Cannon() would no longer return it afterwards. A change from
    // CannonMode to CannonMode skips this.
    if (old == GameMode::CannonMode && mode != GameMode::CannonMode && hero && hero->Cannon()) {
        hero->Cannon()->DoInactive();
        hero->SetCannon(nullptr);
        if (camera) camera->SetCameraTarget_Cannon(nullptr);
    }
}

void GameScene::CreateHitWall(const Vec3& point, const Vec3& normal) {
    CreateHitWall(point, FacingAlong(normal));
}

void GameScene::CreateHitMetal(const Vec3& point, const Vec3& normal) {
    CreateHitMetal(point, FacingAlong(normal));
}

// Returns nullptr when there is no pool. The tracer shows and moves only after the caller's Init
// with the shot's start and end.
FireLine* GameScene::GetFireLine() {
    return fireLine ? fireLine->GetObject<FireLine>() : nullptr;
}

FireLine* GameScene::GetFireLineCannon() {
    return fireLineCannon ? fireLineCannon->GetObject<FireLine>() : nullptr;
}

// Spawns are stopped before the enemies are recycled, so that they do not refill the list while it
// is being emptied.
void GameScene::DoSceneComplete() {
    StopAllEnemySpawn();
    const auto enemies = Snapshot(enemyList);
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        if (*it && Holds(enemyList, *it)) (*it)->DoRecycle();
    }
}

void GameScene::StartSimulate() {
    for (const Ref<IEnemySpawn>& spawn : Snapshot(allEnemySpawn)) {
        if (spawn) spawn->RefreshSimulateList();
    }
}

// An out-of-range type is logged and gives nullptr. A pool that no longer exists gives nullptr
// without a log.
AsyncPool* GameScene::GetEnemyPool(EnemyType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kEnemyKinds) {
        log::Error("{}: no enemy pool for kind {}", Path(), index);
        return nullptr;
    }
    return enemyPool[index].TryGet();
}

// Counts up before use: with enemyCount at 4 the next name is E_5.
std::string GameScene::GetEnemyName() {
    return "E_" + std::to_string(++enemyCount);
}

bool GameScene::Lists(const BaseEnemy& enemy) const {
    return std::any_of(enemyList.begin(), enemyList.end(), [&](const auto& entry) { return entry.TryGet() == &enemy; });
}

// Does not look for duplicates, so it must be called once per enemy; one listed twice would get
// its logic twice a frame.
void GameScene::OnEnemyCreated(BaseEnemy& enemy) {
    enemyList.emplace_back(&enemy);
}

// A recycled enemy leaves the list like a killed one but does not count towards the task. It is
// erased last, after the slow motion and the task have been handled.
void GameScene::OnEnemyDie(BaseEnemy& enemy, bool isRecycle) {
    if (gameMode == GameMode::SnipeMode && timeSpeedCtrl) timeSpeedCtrl->DoSlowTime();
    if (!isRecycle) {
        if (Process* process = Process::Instance()) process->SetTaskEnemyKilled(enemy.GetEnemyType(), false);
    }
    std::erase_if(enemyList, [&](const auto& entry) { return entry.TryGet() == &enemy; });
}

// A spawn may be triggered repeatedly; the check keeps it listed once, so its logic runs once a
// frame.
void GameScene::OnEnemySpawnTriggered(IEnemySpawn& spawn) {
    Ref<IEnemySpawn> entry(&spawn);
    if (!Holds(allEnemySpawn, entry)) allEnemySpawn.push_back(entry);
}

void GameScene::RegistEnemyTarget(IEnemyHitAble& target, bool add) {
    Ref<IEnemyHitAble> entry(&target);
    if (add) {
        if (!Holds(targetList, entry)) targetList.push_back(entry);
    } else {
        std::erase(targetList, entry);
    }
    // Enemies are told even when the list did not change, for example when the player is
    // registered again on a mode change.
    for (const Ref<BaseEnemy>& enemy : Snapshot(enemyList)) {
        if (enemy && Holds(enemyList, enemy)) enemy->OnSceneTargetChanged();
    }
}

void GameScene::FreezeAllEnemies(bool freeze) {
    for (const Ref<BaseEnemy>& enemy : Snapshot(enemyList)) {
        if (enemy && Holds(enemyList, enemy)) enemy->DoFreeze(freeze);
    }
}

void GameScene::PauseAllEnemySpawn(bool pause) {
    for (const Ref<IEnemySpawn>& spawn : Snapshot(allEnemySpawn)) {
        if (spawn && Holds(allEnemySpawn, spawn)) spawn->DoPause(pause);
    }
}

void GameScene::StopAllEnemySpawn() {
    const auto spawns = Snapshot(allEnemySpawn);
    for (auto it = spawns.rbegin(); it != spawns.rend(); ++it) {
        if (*it && Holds(allEnemySpawn, *it)) (*it)->DoStop();
    }
}

// Ends each enemy through OnDead(true), unlike DoSceneComplete, which uses DoRecycle; the spawns
// keep running here.
void GameScene::DestroyAllEnemy() {
    const auto enemies = Snapshot(enemyList);
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        if (*it && Holds(enemyList, *it)) (*it)->OnDead(true);
    }
}

// Collects the hits before a blow lands, newest enemy first. The limit is inclusive: with a radius
// of 5 an enemy exactly 5 m away is hit here, though the two seek methods pass it over.
std::vector<Ref<BaseEnemy>> GameScene::EnemiesHitAround(const Vec3& origin, float radius) const {
    std::vector<Ref<BaseEnemy>> hit;
    for (auto it = enemyList.rbegin(); it != enemyList.rend(); ++it) {
        if (*it && SquaredDistance((*it)->Owner().Position(), origin) <= radius * radius) hit.push_back(*it);
    }
    return hit;
}

// Each enemy in reach takes the full dmg; it does not fall off with distance. The dot is optional,
// and null means the blast leaves no damage over time.
void GameScene::BombEnemy(const Vec3& origin, float dis, float dmg, float force, const PlayerDot* dot) {
    for (const Ref<BaseEnemy>& entry : EnemiesHitAround(origin, dis)) {
        // An earlier blow of this blast may have killed it or, dying, others.
        if (!entry || !Holds(enemyList, entry)) continue;
        BaseEnemy& enemy = *entry;
        DamageInfo info;
        info.damage = dmg;
        info.hurtBone = static_cast<int>(HumanBone::Jaw);  // the mark of area damage
        // Without an aim bone the enemy's own position is used.
        info.hurtPos = enemy.aimBone ? enemy.aimBone->Position() : enemy.Owner().Position();
        info.hurtOrigion = origin;
        info.hurtObj = enemy.GetHurtObj(static_cast<int>(HumanBone::Spine));
        info.hitForce = force;
        info.hurtSpeedLerpParam = 0;
        if (dot) {
            // Each enemy gets a PlayerDot of its own with the settings copied, so that enemies do
            // not share one object and the caller's stays unchanged.
            info.curDot = std::make_shared<PlayerDot>();
            info.curDot->dmg = dot->dmg;
            info.curDot->interval = dot->interval;
            info.curDot->duration = dot->duration;
            info.curDot->dotType = dot->dotType;
            info.curDot->isEnemy = true;
        }
        enemy.OnHit(info);
    }
}

// Differs from BombEnemy in marking the spine as the bone hit, in pushing enemies back and in
// playing a hit sound for each.
void GameScene::OnPlayerSkillHitEnemy(const Vec3& origin, float dmg, float dis) {
    for (const Ref<BaseEnemy>& entry : EnemiesHitAround(origin, dis)) {
        if (!entry || !Holds(enemyList, entry)) continue;
        BaseEnemy& enemy = *entry;
        DamageInfo info;
        info.damage = dmg;
        info.hurtBone = static_cast<int>(HumanBone::Spine);
        info.hurtObj = enemy.GetHurtObj(static_cast<int>(HumanBone::Spine));
        // Fixed before OnHit, which may kill the enemy; the sound afterwards uses this stored
        // point. Without a hurt object it is the world's origin.
        info.hurtPos = info.hurtObj ? info.hurtObj->Position() : Vec3(0);
        info.hurtOrigion = origin;
        info.hitForce = kSkillHitForce;
        info.hitback = true;
        enemy.OnHit(info);
        if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlayHitDarove(info.hurtPos);
    }
}

// Returns the first match in list order, which need not be the nearest. An empty condition accepts
// any enemy in reach, and enemies exactly at the radius are out.
BaseEnemy* GameScene::SeekEnemyInRadius(const Vec3& position, float radius,
                                        const std::function<bool(BaseEnemy&)>& condition) {
    for (const Ref<BaseEnemy>& entry : enemyList) {
        BaseEnemy* enemy = entry.TryGet();
        if (!enemy || SquaredDistance(enemy->Owner().Position(), position) >= radius * radius) continue;
        if (!condition || condition(*enemy)) return enemy;
    }
    return nullptr;
}

// Appends to `found` without clearing it, so a caller that reuses the vector has to empty it
// first.
void GameScene::SeekEnemiesInRadius(const Vec3& position, float radius, std::vector<BaseEnemy*>& found) {
    for (const Ref<BaseEnemy>& entry : enemyList) {
        BaseEnemy* enemy = entry.TryGet();
        if (enemy && SquaredDistance(enemy->Owner().Position(), position) < radius * radius) found.push_back(enemy);
    }
}

// The effect arrives through a callback, so callers get no object back. A missing pool means no
// effect.
void GameScene::SpawnFrom(const Ref<AsyncPool>& pool, const Vec3& position, const Quat& rotation) {
    // A pooled effect played once already: each use plays it from the start.
    if (pool)
        pool->CreateObjectAsync(position, rotation, {this, [](SceneObject& effect) {
                                                         for (ParticleSystem* particles :
                                                              effect.GetComponentsInChildren<ParticleSystem>()) {
                                                             particles->Stop(false, true);
                                                             particles->Play(false);
                                                         }
                                                     }});
}

void GameScene::CreateHitHead(const Vec3& position, const Quat& rotation) {
    SpawnFrom(hitHead, position, rotation);
}

void GameScene::CreateHitBlood(const Vec3& position, const Quat& rotation) {
    SpawnFrom(hitBlood, position, rotation);
}

void GameScene::CreateHitWall(const Vec3& position, const Quat& rotation) {
    SpawnFrom(hitWall, position, rotation);
}

void GameScene::CreateHitMetal(const Vec3& position, const Quat& rotation) {
    SpawnFrom(hitMetal, position, rotation);
}

void GameScene::CreateHitRouRou(const Vec3& position, const Quat& rotation) {
    SpawnFrom(hitRouRou, position, rotation);
}

// The caller gets the effect as a child of `parent`, so it moves with it. The local pose is set
// after the parenting, because it is measured from the parent; the rotation is the identity, with
// w first.
SceneObject* GameScene::CreateHitStun(SceneObject& parent) {
    SceneObject* effect = stunEffect ? stunEffect->GetObject() : nullptr;
    if (!effect) return nullptr;
    effect->SetParent(&parent, false);
    effect->SetLocalPose(kStunOffset, Quat{1, 0, 0, 0});
    effect->SetActive(true);
    return effect;
}

// The object that carries the stun pool, or nullptr without one.
SceneObject* GameScene::GetStunPoolTran() {
    return stunEffect ? &stunEffect->Owner() : nullptr;
}

// The pools come from the scene's own list, so the valid parts depend on what was set there. An
// index out of range or an empty entry is logged and gives nullptr.
SceneObject* GameScene::GetLimbs(int part) {
    if (part < 0 || part >= static_cast<int>(limbsPool.size()) || !limbsPool[part]) {
        log::Error("{}: the scene has no limb pool {}", Path(), part);
        return nullptr;
    }
    return limbsPool[part]->GetObject();
}

// An unknown kind gives nullptr without a log, unlike GetLimbs.
SceneObject* GameScene::GetBossAttackCars(int kind) {
    if (kind < 0 || kind >= kBossCarBulletKinds || !bossCarBullet[kind]) return nullptr;
    return bossCarBullet[kind]->GetObject();
}

SceneObject* GameScene::GetBossAttackCarsParent(int kind) {
    if (kind < 0 || kind >= kBossCarBulletKinds || !bossCarBullet[kind]) return nullptr;
    return &bossCarBullet[kind]->Owner();
}

// Does nothing in a scene without a TimeSpeedCtrl.
void GameScene::DoGlobalSlow(const Curve& curve) {
    if (timeSpeedCtrl) timeSpeedCtrl->DoSlowTime(curve);
}

void GameScene::DoGlobalSlow() {
    if (timeSpeedCtrl) timeSpeedCtrl->DoSlowTime();
}

// Writes the same global scale as EnvirmentManager's time effects, so the last write counts and
// the end of such an effect sets it back to 1.
void GameScene::SetGameRunTimeRatio(float scale) {
    Time::SetScale(scale);
}

void GameScene::ChangeQuality() {
    Quality::SetLevel(Quality::kLow);
}

// The lists are emptied so that calls made later in the teardown find no enemies, spawns or
// targets to walk.
void GameScene::OnDestroy() {
    for (const Ref<AsyncPool>& pool : enemyPool) {
        if (pool) pool->Clear();
    }
    targetList.clear();
    enemyList.clear();
    allEnemySpawn.clear();
}

// Without a page manager or a fight display the number is dropped.
void GameScene::ShowDmg2Screen(int dmg, const Vec3& position, bool critical) {
    UIManager* pages = UIManager::Instance();
    IGameUI* hud = pages ? pages->GetFightUI() : nullptr;
    if (hud) hud->ShowDamageNum(dmg, position, critical);
}

}  // namespace mortwake
