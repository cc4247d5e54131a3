/*
 * Delivers a stage's level record and starts the battle after a delay: 1.5 s for a random mission,
 * 2 s otherwise or with no process.
 */
#include "battle/scene_prefabs.h"

#include "battle/game_scene.h"
#include "engine/core/codec.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/read_context.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "stage/process.h"

namespace mortwake {

DESCRIBE(LevelInfoAsset, void, FIELDS(playerSpawnPoint));
DESCRIBE(ScenePrefabs, Component, FIELDS(levelID, stageID, levelInfo));

LevelInfoAsset ScenePrefabs::GetLevelInfoAsset() {
    LevelInfoAsset asset;
    if (levelInfo) {
        CopyContext copying;
        CodecOf<LevelInfoAsset>::Copy(*levelInfo, asset, copying);
        return asset;
    }
    const std::string path = kLevelFolder + std::to_string(levelID);
    auto file = Resources::Locate(path, {kLevelExtension});
    // Each step runs only if the one before gave a result, so a missing file, an unreadable one
    // and bad JSON all end in the same error and an empty record.
    std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
    std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
    if (!json) {
        log::Error("{}: no level record {}", Path(), path);
        return asset;
    }
    ReadContext context(file->string());
    CodecOf<LevelInfoAsset>::Read(*json, asset, context);
    // Read errors are logged and not passed on: the caller still gets the asset as far as it was
    // filled.
    context.LogErrors();
    return asset;
}

void ScenePrefabs::LoadScenePrefabs() {
    Process* process = Process::Instance();
    StartRoutine(StartLater(process && process->randomMission ? kRandomMissionStartDelay : kStartDelay));
}

Routine ScenePrefabs::StartLater(float seconds) {
    co_await Seconds(seconds);
    if (GameScene* scene = GameScene::Self()) scene->StartGame();
}

}  // namespace mortwake
