/*
 * Ties lists of spawn points to lists of flags by position: entry i of one belongs to entry i of
 * the other. Bind installs the callbacks that set the flags, Spawn and Pause drive the points, and
 * All tells whether a list of flags is full. No state is kept here; the caller owns the lists.
 */
#include "stage/spawn_watch.h"

#include <algorithm>

#include "enemies/spawn/enemy_spawn_base.h"
#include "engine/scene/component.h"
#include "stage/process.h"

namespace mortwake {

void SpawnWatch::Bind(const std::vector<Ref<EnemySpawnBase>>& points, std::vector<bool>& completeKey,
                      std::vector<bool>& simulateKey, Component& owner, Action<> onCleared) {
    // The callbacks hold both lists by reference, so these must outlive them and keep at least
    // this many entries.
    completeKey.assign(points.size(), false);
    simulateKey.assign(points.size(), false);
    for (size_t i = 0; i < points.size(); ++i) {
        EnemySpawnBase* point = points[i].TryGet();
        if (!point) continue;
        point->SetAllEnemiesDieCallback(Action<>(&owner, [&completeKey, i, onCleared] {
            // Set before onCleared runs, so a handler that checks All already sees this point as
            // cleared.
            completeKey.at(i) = true;
            onCleared();
        }));
        point->SetSimulateAllDieCallback(Action<>(&owner, [&simulateKey, i] { simulateKey.at(i) = true; }));
    }
}

void SpawnWatch::Spawn(const std::vector<Ref<EnemySpawnBase>>& points, const std::vector<bool>& controlKey) {
    for (size_t i = 0; i < points.size(); ++i) {
        // With three points and the single key false, point 0 is skipped and points 1 and 2 spawn.
        const bool started = i >= controlKey.size() || controlKey[i];
        if (EnemySpawnBase* point = points[i].TryGet(); point && started) point->DoSpawn();
    }
}

void SpawnWatch::Pause(const std::vector<Ref<EnemySpawnBase>>& points, bool pause) {
    for (const Ref<EnemySpawnBase>& point : points) {
        if (point) point->DoPause(pause);
    }
}

std::vector<Ref<EnemySpawnBase>> SpawnWatch::Resolve(const std::vector<std::string>& paths) {
    std::vector<Ref<EnemySpawnBase>> points;
    // A path that finds nothing still takes a place, which keeps the positions in step with the
    // paths.
    for (const std::string& path : paths) points.emplace_back(Process::GetObjectByPath<EnemySpawnBase>(path));
    return points;
}

std::vector<std::string> SpawnWatch::Paths(const std::vector<Ref<EnemySpawnBase>>& points) {
    std::vector<std::string> paths;
    for (const Ref<EnemySpawnBase>& point : points) {
        paths.push_back(point ? point->Owner().Path() : std::string());
    }
    return paths;
}

// An empty list gives true.
bool SpawnWatch::All(const std::vector<bool>& keys) {
    return std::all_of(keys.begin(), keys.end(), [](bool key) { return key; });
}

}  // namespace mortwake
