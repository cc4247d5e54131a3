/*
 * Gathers group and member names into sets as levels and stages are counted, then reports the
 * members of a fixed full list that were never gathered. AddLevel and AddStages fill the sets, and
 * Unused compares them with what Everything builds. The two sides meet only by equal strings, so a
 * member must be spelled alike where it is counted and where it is listed. Repeats collapse in the
 * sets and the order of the counting calls does not matter, but Unused sees only what was counted
 * before it.
 */
#include "driver/content_usage.h"

#include <vector>

#include "app/scene_constants.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "enemies/base_enemy.h"
#include "engine/core/enum_info.h"
#include "engine/core/json.h"
#include "engine/core/types.h"
#include "engine/scene/resources.h"
#include "stage/level_info_asset.h"
#include "stage/open_lock_task.h"

namespace mortwake {

namespace {

// Group names. Each is both a key of the tally and a key of the JSON that Unused returns, so
// changing a string here changes the report.
constexpr const char* kTasks = "tasks";
constexpr const char* kPlots = "plots";
constexpr const char* kEnemies = "enemies";
constexpr const char* kBosses = "bosses";
constexpr const char* kPuzzles = "puzzles";
constexpr const char* kProps = "props";
constexpr const char* kRides = "stations";  ///< Where the player works, rides or climbs rather than walks.

// Member names for what no enum lists. They go into the tally and into Everything through these
// constants, which keeps both sides equal; the escort string also serves as its group's name.
constexpr const char* kEscort = "escort";
constexpr const char* kWires = "wires";
constexpr const char* kKeyLock = "key lock";
constexpr const char* kNumberLock = "number lock";
constexpr const char* kChest = "chest";
constexpr const char* kTrap = "trap";
constexpr const char* kAmmo = "ammunition station";
constexpr const char* kClimb = "climb";
constexpr const char* kCannon = "cannon";
constexpr const char* kTruck = "truck";
constexpr const char* kHelicopter = "helicopter";
constexpr const char* kSniper = "sniper mode";

/// The names of a described enum's members, but those that name no kind (none, a count).
template <typename E>
std::vector<std::string> KindsOf(std::initializer_list<E> notKinds) {
    // An enum without a description gives an empty list, and its group then drops out of the
    // report instead of showing everything as unused.
    std::vector<std::string> names;
    const EnumInfo* info = Types::EnumOf<E>();
    if (!info) return names;
    for (const EnumMember& member : info->Members()) {
        bool kind = true;
        for (E no : notKinds) kind = kind && member.value != static_cast<int64_t>(no);
        if (kind) names.push_back(member.name);
    }
    return names;
}

// Takes the name from the same description that KindsOf reads, so tallied and listed names agree.
// A value without a name becomes its number, say "57", which stays in the tally but matches no
// listed name.
template <typename E>
std::string NameOf(E value) {
    const EnumInfo* info = Types::EnumOf<E>();
    const std::string* name = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
    return name ? *name : std::to_string(static_cast<int64_t>(value));
}

/// Every member of every group, in the order the report lists them.
std::vector<std::pair<std::string, std::vector<std::string>>> Everything() {
    std::vector<std::string> bosses;
    for (const std::string& kind : KindsOf<EnemyType>({EnemyType::NONE, EnemyType::DAROVE_NUM})) {
        // The description cannot be null here: without one KindsOf returns an empty list and this
        // body does not run.
        const auto type = Types::EnumOf<EnemyType>()->ValueOf(kind);
        // The hard giant saw is a boss fight too, though the kill counts take it as an ordinary kind.
        const bool boss = type && (BaseEnemy::GetEnemyCategory(static_cast<EnemyType>(*type)) == EnemyCategory::BOSS ||
                                   static_cast<EnemyType>(*type) == EnemyType::E_ELITESAW);
        if (boss) bosses.push_back(kind);
    }
    return {{kTasks, KindsOf<TaskType>({TaskType::NONE})},
            {kPlots, KindsOf<GamePlotType>({})},
            {kEnemies, KindsOf<EnemyType>({EnemyType::NONE, EnemyType::DAROVE_NUM})},
            {kBosses, bosses},
            {kEscort, {kEscort}},
            {kPuzzles, {kWires, kKeyLock, kNumberLock}},
            {kProps, {kChest, kTrap, kAmmo}},
            {kRides, {kClimb, kCannon, kTruck, kHelicopter, kSniper}}};
}

// Tells whether the stage's level record is among the resources, since a table row may name a
// level that has none.
bool HasLevel(const StageData& stage) {
    return Resources::Locate("SceneData/Level/" + std::to_string(stage.levelID), {".level"}).has_value();
}

}  // namespace

void ContentUsage::AddLevel(const LevelInfoAsset& level) {
    const ProcessAsset& process = level.process;
    auto addTask = [&](const TaskData* task) {
        // A process or node may have no task, and the kind NONE is not one that Everything lists.
        if (!task || task->Type == TaskType::NONE) return;
        Use(kTasks, NameOf(task->Type));
        if (task->Type == TaskType::OPEN_LOCK) {
            // Only these two lock kinds are counted from tasks; the number lock is recognised
            // further down by the name of the locked chest's prefab.
            const auto lock = static_cast<LockTaskType>(task->LockType);
            if (lock == LockTaskType::WireColorLock) Use(kPuzzles, kWires);
            if (lock == LockTaskType::KeyLock) Use(kPuzzles, kKeyLock);
        }
        for (const NpcControlData& npc : task->NpcControlDatas) {
            if (npc.IsNpcConvoy) Use(kEscort, kEscort);
        }
    };
    auto addPlots = [&](const std::vector<ProcessPlotData>& plots) {
        for (const ProcessPlotData& plot : plots) Use(kPlots, NameOf(plot.Type));
    };
    // The process has a main task and plots of its own besides those of its nodes, so both places
    // are walked.
    addTask(process.MainTask.get());
    addPlots(process.Plots);
    for (const ProcessNodeData& node : process.Nodes) {
        addTask(node.Task.get());
        addPlots(node.Plots);
    }

    // Each enemy goes into both groups without asking whether it is a boss. Ordinary kinds under
    // bosses do no harm, because Unused looks up only the members that Everything lists there.
    auto addEnemy = [&](const EnemySpawnInfo& enemy) {
        Use(kEnemies, NameOf(enemy.type));
        Use(kBosses, NameOf(enemy.type));
    };
    for (const auto& spawn : level.waveSpawns) {
        for (const auto& wave : spawn->spawnInfo) {
            for (const auto& enemy : wave->waveInfos) addEnemy(*enemy);
        }
    }
    for (const auto& spawn : level.miniSpawns) {
        for (const auto& enemy : spawn->spawnInfos) addEnemy(*enemy);
    }
    for (const auto& spawn : level.endlessSpawns) {
        for (const auto& enemy : spawn->enemyInfo) addEnemy(*enemy);
    }

    auto addProp = [&](const std::string& name) {
        // These tests are not exclusive: "Chest_Metal_Locked" counts as a number lock and, by its
        // prefix, as a chest too.
        if (name == "Chest_Metal_Locked") Use(kPuzzles, kNumberLock);
        if (name.starts_with("Chest_")) Use(kProps, kChest);
        if (name.starts_with("Trap_")) Use(kProps, kTrap);
        if (name == "AmmoStation") Use(kProps, kAmmo);
        if (name.find("Climb") != std::string::npos) Use(kRides, kClimb);
        if (name == "Copter") Use(kRides, kHelicopter);
    };
    for (const auto& prefab : level.prefabInfo) addProp(prefab->prefabName);
    for (const auto& prefab : level.processPrefabs) addProp(prefab->prefabName);
    // A climb can also be placed as a navigation link, with no prefab whose name would show it.
    for (const auto& link : level.offmeshlinkInfo) {
        if (link->area == NavMeshLayer::PlayerClimb) Use(kRides, kClimb);
    }
    for (const auto& path : level.playerSpawnPoint.paths) {
        if (path->snipeMode) Use(kRides, kSniper);
        if (path->cannonMode) Use(kRides, kCannon);
        // Any container type other than Copter counts as the truck, so a new type would be tallied
        // there until it gets a case of its own.
        if (path->inContainer) Use(kRides, path->containerType == PlayerContainerType::Copter ? kHelicopter : kTruck);
    }
}

void ContentUsage::AddStages() {
    for (const auto& stage : StageDataSystem::StageDatas()) {
        // Any one of the three marks is enough, but a row counts only when its level record
        // exists.
        const bool sniper = stage->limiteGunType == WeaponType::Sniper ||
                            stage->stagePlayType == StagePlayType::Sniper ||
                            stage->stagePlayType == StagePlayType::InfinitiSniper;
        if (sniper && HasLevel(*stage)) Use(kRides, kSniper);
    }
}

Json ContentUsage::Unused() const {
    Json unused = Json::MakeObject();
    for (const auto& [group, members] : Everything()) {
        // A group that nothing was counted under has no entry at all, and then all its members are
        // left over.
        const auto used = used_.find(group);
        Json left = Json::MakeArray();
        for (const std::string& member : members) {
            if (used == used_.end() || !used->second.contains(member)) left.Append(member);
        }
        if (!left.Empty()) unused.Set(group, std::move(left));
    }
    return unused;
}

}  // namespace mortwake
