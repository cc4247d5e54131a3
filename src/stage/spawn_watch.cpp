#include "stage/spawn_watch.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace mortwake {

void SpawnWatch::Bind(const std::vector<Ref<EnemySpawnBase>>& points, std::vector<bool>& completeKey,
                      std::vector<bool>& simulateKey, Component&, Action<>) {
    completeKey.assign(points.size(), false);
    simulateKey.assign(points.size(), false);
    // TODO: the spawn points' all-dead callbacks, once the spawn points offer them.
}

void SpawnWatch::Spawn(const std::vector<Ref<EnemySpawnBase>>&, const std::vector<bool>&) {
    // TODO: DoSpawn on each point the task starts.
}

void SpawnWatch::Pause(const std::vector<Ref<EnemySpawnBase>>&, bool) {
    // TODO: DoPause on each point.
}

std::vector<Ref<EnemySpawnBase>> SpawnWatch::Resolve(const std::vector<std::string>& paths) {
    // TODO: look the spawn points up by path once they exist.
    return std::vector<Ref<EnemySpawnBase>>(paths.size());
}

std::vector<std::string> SpawnWatch::Paths(const std::vector<Ref<EnemySpawnBase>>& points) {
    // TODO: the points' paths once they exist.
    return std::vector<std::string>(points.size());
}

bool SpawnWatch::All(const std::vector<bool>& keys) {
    return std::all_of(keys.begin(), keys.end(), [](bool key) { return key; });
}

}  // namespace mortwake
