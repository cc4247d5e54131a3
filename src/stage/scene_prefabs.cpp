/*
 * Building a level starts in LoadScenePrefabs, which gets a private copy of the level record and
 * hands it to the LoadBuildings routine. That routine places the buildings a batch per frame, then
 * in one go the cover points, process objects, effects, links, spawn points and process, and last
 * batches, bakes and starts the delayed battle start. The four-argument InstantiateBuilding fills
 * staticBuildings_ along the way, and DoBatching reads it, so batching has to follow the building
 * loop. A missing template costs only its own object: it is logged and the build goes on.
 */
#include "stage/scene_prefabs.h"

#include "app/ui_manager.h"
#include "battle/game_scene.h"
#include "enemies/enemy_hide_points.h"
#include "enemies/spawn/endless_enemy_spawn.h"
#include "enemies/spawn/mini_enemy_spawn.h"
#include "enemies/spawn/wave_enemy_spawn.h"
#include "engine/core/codec.h"
#include "engine/core/copy_context.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/read_context.h"
#include "engine/nav/nav_surface.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batching.h"
#include "engine/scene/resource_read_context.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"
#include "stage/process.h"

namespace mortwake {

// The fields left out, sceneHidePoints, loadingPage and staticBuildings_, are filled while a level
// loads.
DESCRIBE(ScenePrefabs, Component,
         FIELDS(stageID, levelID, curPlayer, gunName, gunName2, prefabsPath, dynamicRoot, processRoot, effectsRoot,
                offmeshlinkRoot, levelInfo),
         METHODS(DoBatching));

namespace {

constexpr const char* kProcessObjects = "Prefabs/ProcessObject/";
constexpr const char* kEffects = "Prefabs/Effects/";

// Checked before instantiating, so that a missing template is logged with the path that was asked
// for.
bool TemplateExists(const std::string& path) {
    return Resources::Locate(path, {".json"}).has_value();
}

// An object without a MeshRenderer of its own is left as it is; its children are not searched.
void ApplyLight(SceneObject& object, const LightInfo& light) {
    if (MeshRenderer* renderer = object.GetComponent<MeshRenderer>()) {
        renderer->lightmapIndex = light.lightmapIndex;
        renderer->lightmapScaleOffset = light.scaleOffset;
    }
}

}  // namespace

// The scene's own record wins over the file for levelID. Either way the caller gets a fresh
// object, so changes made to it during a build do not reach levelInfo.
std::shared_ptr<LevelInfoAsset> ScenePrefabs::GetLevelInfoAsset() {
    auto asset = std::make_shared<LevelInfoAsset>();
    if (levelInfo) {
        CopyContext copying;
        CodecOf<LevelInfoAsset>::Copy(*levelInfo, *asset, copying);
        return asset;
    }
    const std::string path = LEVEL_INFO_PATH + std::to_string(levelID);
    auto file = Resources::Locate(path, {kLevelExtension});
    std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
    std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
    // An absent file, an unreadable one and malformed JSON all end up here, with the same message.
    if (!json) {
        log::Error("{}.asset文件不存在", path);
        return nullptr;
    }
    // A level names its plots' sounds and music by resource path.
    ResourceReadContext context(file->string());
    CodecOf<LevelInfoAsset>::Read(*json, *asset, context);
    // Problems met while reading fields are logged but do not reject the record; it is returned
    // with what could be read.
    context.LogErrors();
    return asset;
}

// Once this has made a record, levelInfo is set, and GetLevelInfoAsset copies it instead of
// reading the level file.
LevelInfoAsset& ScenePrefabs::EditedLevel() {
    if (!levelInfo) levelInfo = std::make_shared<LevelInfoAsset>();
    return *levelInfo;
}

// Returns before the level stands: the routine started at the end does the building over later
// frames.
void ScenePrefabs::LoadScenePrefabs() {
    UIManager* pages = UIManager::Instance();
    LoadingPage* page = pages ? pages->ShowPage<LoadingPage>() : nullptr;
    loadingPage = page ? &page->OnSceneLoading() : nullptr;
    if (!levelInfo && levelID == kNoLevel) return;
    std::shared_ptr<LevelInfoAsset> asset = GetLevelInfoAsset();
    if (!asset) {
        // Without its level the stage cannot be played: back to the menu rather than a loading page for ever.
        if (LoadingPage* loading = pages ? pages->ShowLoadingPage({}) : nullptr) loading->BackToUI();
        return;
    }
    StartRoutine(LoadBuildings(std::move(asset)));
}

// Takes the pointer by value so that the routine itself keeps the record alive across its waits.
// An empty building list skips the loop, and with it the division by count.
Routine ScenePrefabs::LoadBuildings(std::shared_ptr<LevelInfoAsset> asset) {
    const int count = static_cast<int>(asset->prefabInfo.size());
    for (int i = 0; i < count; ++i) {
        const ScenePrefabInfo& entry = *asset->prefabInfo.at(i);
        const std::string path = prefabsPath + "/" + entry.prefabName;
        // Waits before entries 0, 20, 40 and so on: 45 buildings take three waits, the first
        // before anything is placed.
        if (i % kBuildingsPerFrame == 0) co_await NextFrame();
        // The page is looked up anew each time, as it may have gone during a wait. Progress counts
        // the buildings already handled: with 45 entries it shows 20/45, about 0.44, at the 21st
        // and ends at 44/45, about 0.98.
        if (LoadingPage* page = loadingPage.TryGet()) page->SetProgress(static_cast<float>(i) / count);
        InstantiateBuilding(path, entry, entry.isStatic ? Owner() : RootOr(dynamicRoot), true);
    }
    PlaceCoverAndObjects(*asset);
    PlaceSpawners(*asset);
    BuildProcess(*asset);
    DoBatching();
    BakeNavigation();
    StartRoutine(DelayStartGame(kStartDelay));
}

void ScenePrefabs::PlaceCoverAndObjects(LevelInfoAsset& asset) {
    sceneHidePoints = &EnemyHidePoints::CreatFromAsset(asset.hidePointInfo);
    for (const auto& entry : asset.processPrefabs) {
        // The three-argument overload applies no baked light and adds nothing to staticBuildings_,
        // so process objects stay out of batching.
        InstantiateBuilding(kProcessObjects + entry->prefabName, *entry, RootOr(processRoot));
    }
    for (const auto& entry : asset.effectPrefabs) {
        const std::string path = kEffects + entry->prefabName;
        if (!TemplateExists(path)) {
            log::Error("{}: no effect template {}", Path(), path);
            continue;
        }
        SceneObject* made = Template::Instantiate(path, &RootOr(effectsRoot));
        if (!made) continue;
        made->SetName(entry->nameInScene);
        // Only name, position and rotation come from the record; scale and active state stay as
        // the template made them.
        made->SetLocalPose(entry->localPos, math::FromEuler(entry->rotation));
    }
    for (const auto& link : asset.offmeshlinkInfo) link->DoCreate(RootOr(offmeshlinkRoot));
}

void ScenePrefabs::PlaceSpawners(LevelInfoAsset& asset) {
    // Plain pointers will do here, since they are used up within this call, with no wait in
    // between.
    std::vector<EnemySpawnBase*> made;
    for (const auto& record : asset.waveSpawns) made.push_back(&WaveEnemySpawn::CreateFromAsset(*record));
    for (const auto& record : asset.miniSpawns) made.push_back(&MiniEnemySpawn::CreateFromAsset(*record));
    for (const auto& record : asset.endlessSpawns) made.push_back(&EndlessEnemySpawn::CreateFromAsset(*record));
    // Only now, so that a point may link to one made after it.
    for (EnemySpawnBase* point : made) point->DoFindLinkSpawn();
}

void ScenePrefabs::BuildProcess(LevelInfoAsset& asset) {
    GetWorld().CreateObject("Process").AddComponent<Process>().Create(asset.process);
}

void ScenePrefabs::DoBatching() {
    // Only the still buildings: the scene's roots for moving buildings, process objects and effects may lie below
    // the builder too, and a joined renderer would go on drawing where it was after its object moved or hid.
    std::vector<SceneObject*> still;
    for (const Ref<SceneObject>& building : staticBuildings_) {
        if (SceneObject* object = building.TryGet()) still.push_back(object);
    }
    StaticBatching::Combine(Owner(), still);
}

void ScenePrefabs::BakeNavigation() {
    // The level's surface is baked once its buildings stand, so that it covers them.
    if (NavSurface* surface = Owner().GetComponentInParent<NavSurface>()) surface->Bake();
}

// delayTime goes only to the black panel. The wait before the battle is chosen below: 1.5 seconds
// when the process has randomMission set, otherwise 2, also when there is no process.
Routine ScenePrefabs::DelayStartGame(float delayTime) {
    if (LoadingPage* page = loadingPage.TryGet()) page->Close();
    FightingDataManager* battle = FightingDataManager::Instance();
    if (UIManager* pages = UIManager::Instance(); pages && battle)
        pages->ShowBlackPanelStay(battle->curStageData->name, delayTime);
    Process* process = Process::Instance();
    co_await Seconds(process && process->randomMission ? kRandomMissionStartDelay : kStartDelay);
    if (GameScene* scene = GameScene::Self()) scene->StartGame();
}

// Returns nullptr when the template is missing or cannot be instantiated, so callers must check
// before using the result.
SceneObject* ScenePrefabs::InstantiateBuilding(const std::string& path, const PrefabInfo& info, SceneObject& parent) {
    if (!TemplateExists(path)) {
        log::Error("{}: no template {} for {}", Path(), path, info.nameInScene);
        return nullptr;
    }
    SceneObject* made = Template::Instantiate(path, &parent);
    if (!made) return nullptr;
    made->SetName(info.nameInScene);
    made->SetLocalPose(info.localPos, math::FromEuler(info.rotation));
    made->SetLocalScale(info.localScale);
    made->SetActive(info.visible);
    return made;
}

SceneObject* ScenePrefabs::InstantiateBuilding(const std::string& path, const ScenePrefabInfo& info,
                                               SceneObject& parent, bool withBakedLight) {
    SceneObject* made = InstantiateBuilding(path, static_cast<const PrefabInfo&>(info), parent);
    // Without baked light the object is returned here, so it is not recorded for batching even if
    // info.isStatic is set.
    if (!made || !withBakedLight) return made;
    ApplyLight(*made, info.lightInfo);
    for (const auto& child : info.childLightInfo) {
        // Children are matched by name, so renaming one in the template loses its light and
        // visibility; it is logged and the remaining children are still handled.
        SceneObject* part = made->Find(child->childName);
        if (!part) {
            log::Error("{} 查找不到子节点 {}", info.nameInScene, child->childName);
            continue;
        }
        ApplyLight(*part, *child);
        part->SetActive(child->visible);
    }
    if (info.isStatic) staticBuildings_.emplace_back(made);
    return made;
}

// A root that was never set, or whose object is gone, falls back to the builder's own object, so
// there is always a parent to place under.
SceneObject& ScenePrefabs::RootOr(const Ref<SceneObject>& root) {
    SceneObject* held = root.TryGet();
    return held ? *held : Owner();
}

}  // namespace mortwake
