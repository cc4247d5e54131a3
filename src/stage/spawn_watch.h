#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Component;
class EnemySpawnBase;

/// The spawn points a kill or enemy-check task watches, with a key per point that turns true once all its
/// enemies are dead (really, or in the sniper's preview of a shot).
struct SpawnWatch {
    /// Clears both key lists to false, one per point, and binds each point's all-dead callbacks: a real clearing
    /// sets its key and runs `onCleared`.
    static void Bind(const std::vector<Ref<EnemySpawnBase>>& points, std::vector<bool>& completeKey,
                     std::vector<bool>& simulateKey, Component& owner, Action<> onCleared);
    /// Spawns every point whose control key is true; a missing key counts as true.
    static void Spawn(const std::vector<Ref<EnemySpawnBase>>& points, const std::vector<bool>& controlKey);
    static void Pause(const std::vector<Ref<EnemySpawnBase>>& points, bool pause);
    /// The spawn points of those paths; a path that names none gives an empty entry.
    static std::vector<Ref<EnemySpawnBase>> Resolve(const std::vector<std::string>& paths);
    /// The path of each point, "" for an empty entry.
    static std::vector<std::string> Paths(const std::vector<Ref<EnemySpawnBase>>& points);
    static bool All(const std::vector<bool>& keys);
};

}  // namespace mortwake
