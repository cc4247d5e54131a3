/*
 * Looks through a level's process record for faults and returns them as lines of text, leaving the
 * level unchanged. A Checker first gathers the level's spawn point names and player path indices,
 * then walks the random missions or the main task's presence, the main task, the stage's plots and
 * the nodes with their own tasks and plots. Each step appends to one shared list, so faults come
 * out in the order of that walk, and an empty list means that none of these checks failed.
 */
#include "stage/process_asset_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "stage/level_info_asset.h"
#include "stage/process_asset.h"

namespace mortwake {

namespace {

/// The task kinds that have behaviour; a record of any other kind makes a task object that does nothing.
bool HasBehaviour(TaskType type) {
    // Every enumerator but NONE is listed. The default also catches a number outside the enum,
    // such as 99.
    switch (type) {
        case TaskType::ARRIVE_AREA:
        case TaskType::DEFEND_AREA:
        case TaskType::KILL_TARGET:
        case TaskType::KILL_NUMBER:
        case TaskType::CHECK_MONSTER:
        case TaskType::SURVIVAL_TASK:
        case TaskType::SEARCH_OBJECT:
        case TaskType::TRANSPORT_OBJECT:
        case TaskType::OPEN_OBJECT:
        case TaskType::PLACE_OBJECT:
        case TaskType::COLLECT_OBJECT:
        case TaskType::DESTROY_OBJECT:
        case TaskType::CHANGE_GUN:
        case TaskType::OPEN_LOCK: return true;
        default: return false;
    }
}

// PLACE_OBJECT is absent because it works with the list TargetAreas, not with the single
// TargetArea that these kinds must name.
bool NeedsArea(TaskType type) {
    return type == TaskType::ARRIVE_AREA || type == TaskType::DEFEND_AREA || type == TaskType::CHECK_MONSTER ||
           type == TaskType::TRANSPORT_OBJECT || type == TaskType::OPEN_LOCK;
}

/// The kinds that count objects: with none they complete at once or never.
bool NeedsObjects(TaskType type) {
    switch (type) {
        case TaskType::SEARCH_OBJECT:
        case TaskType::TRANSPORT_OBJECT:
        case TaskType::OPEN_OBJECT:
        case TaskType::PLACE_OBJECT:
        case TaskType::COLLECT_OBJECT:
        case TaskType::DESTROY_OBJECT:
        case TaskType::CHANGE_GUN: return true;
        default: return false;
    }
}

/// The kinds whose every object takes a hold of ActionTime.
bool Holds(TaskType type) {
    // The other object kinds, such as COLLECT_OBJECT, have no hold, so an ActionTime of 0 is
    // accepted for them.
    return type == TaskType::SEARCH_OBJECT || type == TaskType::OPEN_OBJECT || type == TaskType::PLACE_OBJECT;
}

// "Gate/Left" gives "Gate". Without a slash, find returns npos and substr yields the whole path.
// The result is a view into the caller's characters and must not outlive them.
std::string_view FirstName(std::string_view path) {
    return path.substr(0, path.find('/'));
}

/// The node indices of one random mission, or nothing when a part is not a number.
std::optional<std::vector<int>> Candidates(const std::string& entry) {
    std::vector<int> found;
    size_t start = 0;
    // The test is <= so that an empty last part still gets a pass and is refused: "3_" has size 2
    // and start becomes 2, where from_chars finds no digit. With < it would pass as {3}, and an
    // empty entry as an empty list. "3_12" gives 3, then 12, and stops at start 5.
    while (start <= entry.size()) {
        size_t end = std::min(entry.find('_', start), entry.size());
        int value = 0;
        const auto [ptr, error] = std::from_chars(entry.data() + start, entry.data() + end, value);
        // Comparing ptr with the end refuses trailing characters, as in "3a", while error covers
        // parts without digits and numbers too large for int. "-1" does parse, and CheckMissions
        // reports it as a node that does not exist.
        if (error != std::errc() || ptr != entry.data() + end) return std::nullopt;
        found.push_back(value);
        start = end + 1;
    }
    return found;
}

// Holds the level by reference and gathers faults as it goes, so the level must outlive it and one
// object serves one Run.
class Checker {
public:
    explicit Checker(const LevelInfoAsset& level) : level_(level) {
        // The three spawn lists share one set, so a task or plot may name a point from any of
        // them. The entries are dereferenced without a test and must not be null.
        for (const auto& point : level.waveSpawns) spawns_.insert(point->name);
        for (const auto& point : level.miniSpawns) spawns_.insert(point->name);
        for (const auto& point : level.endlessSpawns) spawns_.insert(point->name);
        // Keyed by each path's own index field, not by its place in the list, because
        // PlayMoveIndex is looked up by that number.
        for (const auto& path : level.playerSpawnPoint.paths) paths_.insert(path->index);
    }

    std::vector<std::string> Run() {
        const ProcessAsset& process = level_.process;
        // A random-mission stage may do without a main task, since it is won when its last mission
        // is done. If it has one all the same, that task is checked below.
        if (process.randomMission) {
            CheckMissions(process);
        } else if (!process.MainTask || process.MainTask->Type == TaskType::NONE) {
            Fault("MainTask", "none, so the stage can never be won");
        }
        if (process.MainTask && process.MainTask->Type != TaskType::NONE) CheckTask("MainTask", *process.MainTask);
        for (size_t i = 0; i < process.Plots.size(); ++i) CheckPlot(fmt::format("Plots[{}]", i), process.Plots[i]);
        for (size_t n = 0; n < process.Nodes.size(); ++n) CheckNode(fmt::format("Nodes[{}]", n), process.Nodes[n]);
        // The move empties the member instead of copying it, which is why Run is meant for a
        // single call.
        return std::move(faults_);
    }

private:
    void Fault(const std::string& place, const std::string& what) {
        faults_.push_back(fmt::format("process.{}: {}", place, what));
    }

    void CheckSpawnNames(const std::string& place, const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            // Only the first name is looked up; whatever follows the slash is not checked. The set
            // compares std::string keys, hence the conversion from the view.
            if (!spawns_.contains(std::string(FirstName(path)))) {
                Fault(place, fmt::format("\"{}\" names no spawn point of the level", path));
            }
        }
    }

    void CheckTask(const std::string& place, const TaskData& task) {
        // An unknown kind ends the check here, giving one fault instead of several about fields
        // that mean nothing for it. Callers filter out NONE beforehand.
        if (!HasBehaviour(task.Type)) {
            Fault(place, fmt::format("task kind {} has no behaviour", static_cast<int>(task.Type)));
            return;
        }
        if (NeedsArea(task.Type) && task.TargetArea.empty()) Fault(place, "no TargetArea");
        if ((task.Type == TaskType::DEFEND_AREA || task.Type == TaskType::SURVIVAL_TASK) && task.ActionTime <= 0) {
            Fault(place, "ActionTime must be above 0");
        }
        if (Holds(task.Type) && task.ActionTime <= 0) Fault(place, "ActionTime must be above 0");
        // PLACE_OBJECT is counted by its areas. With 2 TargetObjects and no TargetAreas it gets
        // two faults: nothing to deal with, and 2 objects for 0 areas.
        const auto& objects = task.Type == TaskType::PLACE_OBJECT ? task.TargetAreas : task.TargetObjects;
        if (NeedsObjects(task.Type) && objects.empty()) Fault(place, "no objects to deal with");
        if (task.Type == TaskType::PLACE_OBJECT && task.TargetObjects.size() != task.TargetAreas.size()) {
            Fault(place,
                  fmt::format("{} objects to place in {} areas", task.TargetObjects.size(), task.TargetAreas.size()));
        }
        // Guns are paired with pick-ups by position, so both lists must have the same length.
        if (task.Type == TaskType::CHANGE_GUN && task.GunNames.size() != task.TargetObjects.size()) {
            Fault(place, fmt::format("{} guns for {} pick-ups", task.GunNames.size(), task.TargetObjects.size()));
        }
        if (task.Type == TaskType::OPEN_LOCK && (task.LockType < 0 || task.LockType > 2)) {
            Fault(place, fmt::format("lock kind {} offers no puzzle", task.LockType));
        }
        if (task.Type == TaskType::KILL_NUMBER && task.TargetMonsters.empty()) {
            Fault(place, "counts the kills of no enemy kind");
        }
        if (task.Type == TaskType::KILL_TARGET && task.MonterControllers.empty()) {
            Fault(place, "watches no spawn point, so it never completes");
        }
        CheckSpawnNames(place + ".MonterControllers", task.MonterControllers);
    }

    void CheckPlot(const std::string& place, const ProcessPlotData& plot) {
        // Only plots before or after a task count as awaited here; InfluenceMission on a
        // DURING_TASK or TRIGGER plot does not call for a Duration.
        const bool awaited = plot.InfluenceMission &&
                             (plot.Position == PlotPosition::BEFORE_TASK || plot.Position == PlotPosition::AFTER_TASK);
        // A player move is judged by its path alone, so a Duration of 0 is accepted for it even
        // when it is awaited.
        if (plot.Type == GamePlotType::PLAYER_MOVE) {
            if (!paths_.contains(plot.PlayMoveIndex)) {
                Fault(place, fmt::format("PLAYER_MOVE to path {}, which the level does not have", plot.PlayMoveIndex));
            }
        } else if (awaited && plot.Duration <= 0) {
            Fault(place, "waited for, yet it never ends by time (Duration 0)");
        }
        CheckSpawnNames(place + ".MonsterCollider", plot.MonsterCollider);
    }

    void CheckNode(const std::string& place, const ProcessNodeData& node) {
        if (!node.Task || node.Task->Type == TaskType::NONE) {
            Fault(place, "no task");
        } else {
            CheckTask(place + ".Task", *node.Task);
        }
        // Scale only has to be non-zero, so a negative one passes, while each side of the box must
        // be above 0. Scale defaults to zeros in the record, so a node that never sets it is
        // reported.
        const bool flat = node.Scale.x == 0 || node.Scale.y == 0 || node.Scale.z == 0;
        const bool boxless = !node.NodeTrigger || node.NodeTrigger->TriggerSize.x <= 0 ||
                             node.NodeTrigger->TriggerSize.y <= 0 || node.NodeTrigger->TriggerSize.z <= 0;
        if (flat || boxless) Fault(place, "no volume to walk into (a box and a scale without zeros)");
        for (size_t i = 0; i < node.Plots.size(); ++i) {
            CheckPlot(fmt::format("{}.Plots[{}]", place, i), node.Plots[i]);
        }
    }

    void CheckMissions(const ProcessAsset& process) {
        // Extra entries are accepted; 14 entries for 15 missions are not. The cast keeps the
        // comparison signed, as totalMissions is an int.
        if (static_cast<int>(process.missionIndex.size()) < process.totalMissions) {
            Fault("missionIndex",
                  fmt::format("{} entries for {} missions", process.missionIndex.size(), process.totalMissions));
        }
        std::vector<int> previous;
        for (size_t m = 0; m < process.missionIndex.size(); ++m) {
            const std::string place = fmt::format("missionIndex[{}]", m);
            const auto candidates = Candidates(process.missionIndex[m]);
            if (!candidates) {
                Fault(place, fmt::format("\"{}\" is not node numbers joined by \"_\"", process.missionIndex[m]));
                // After an unreadable entry the next mission is compared with nothing, rather than
                // with the list from two missions back.
                previous.clear();
                continue;
            }
            for (int index : *candidates) {
                if (index < 0 || index >= static_cast<int>(process.Nodes.size())) {
                    Fault(place, fmt::format("node {} does not exist", index));
                }
            }
            // A mission never repeats the previous one's node, so it needs a choice that any previous leaves.
            const std::set<int> distinct(candidates->begin(), candidates->end());
            // The set folds repeats, so "4_4" offers one node. After "2_4" that is a fault,
            // because node 4 may just have run; "4_5" is fine, since one of the two is left
            // whichever ran before.
            if (distinct.size() == 1 && std::count(previous.begin(), previous.end(), *distinct.begin()) > 0) {
                Fault(place,
                      fmt::format("offers only node {}, which the mission before may have run", *distinct.begin()));
            }
            previous = *candidates;
        }
    }

    const LevelInfoAsset& level_;
    std::set<std::string> spawns_;
    std::set<int> paths_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> ProcessAssetCheck::Run(const LevelInfoAsset& level) {
    return Checker(level).Run();
}

}  // namespace mortwake
