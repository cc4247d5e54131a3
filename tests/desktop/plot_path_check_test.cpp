/*
 * Checks how object paths written in a level's plots are resolved. A helper builds a tiny level in
 * memory whose single plot holds one path, and a table pairs each path with the fault it should
 * give. The first part of a path must name an object of the level, any rest is looked up inside
 * that object's template, and what is found must suit the field that uses it.
 */
#include "driver/plot_path_check.h"

#include <gtest/gtest.h>

#include "stage/level_info_asset.h"

namespace mortwake {
namespace {

/// A level with the checkpoint's gate and a cut-scene's camera among its process objects and a street of the
/// quarantine zone as its scenery, and one plot that names `path` in `field`.
LevelInfoAsset LevelNaming(const std::string& field, const std::string& path) {
    LevelInfoAsset level;
    // The scene name is what a path starts with, while the prefab name picks the template:
    // "Gate0/Bar" looks for "Bar" in the template "Gate".
    auto object = [](const char* name, const char* prefab) {
        auto entry = std::make_shared<PrefabInfo>();
        entry->nameInScene = name;
        entry->prefabName = prefab;
        return entry;
    };
    level.processPrefabs = {object("Gate0", "Gate"), object("View0", "CutScene")};
    auto street = std::make_shared<ScenePrefabInfo>();
    street->nameInScene = "Street";
    street->prefabName = "Street";
    level.prefabInfo = {street};
    ProcessPlotData plot;
    // A field name matching none of these leaves the plot empty, so a misspelt one would make a
    // case that expects no fault pass without testing anything.
    if (field == "SwitchAbleObjects") plot.SwitchAbleObjects = {path};
    if (field == "TargetAnimator") plot.TargetAnimator = path;
    if (field == "TargetObjects") plot.TargetObjects = {path};
    // One node with one plot, which is why each fault is expected at Nodes[0].Plots[0].
    ProcessNodeData node;
    node.Plots = {plot};
    level.process.Nodes = {node};
    return level;
}

TEST(PlotPathCheckTest, EveryPathIsFollowedToItsEndAndMustFindWhatThePlotUses) {
    struct Case {
        const char* field;
        const char* path;
        const char* fault;  // a part of the one fault expected, or nullptr for none
    };
    const Case cases[] = {
        {"SwitchAbleObjects", "Gate0/Bar", nullptr},
        {"SwitchAbleObjects", "Gate0/Bars", "finds nothing in the template Prefabs/ProcessObject/Gate"},
        {"SwitchAbleObjects", "Gate1/Bar", "names no object of the level"},
        {"SwitchAbleObjects", "Gate0", "is not a switchable object"},
        {"TargetAnimator", "View0/Crane", nullptr},
        {"TargetAnimator", "Gate0/Bar", "is not an animator"},
        {"TargetObjects", "Street", nullptr},
        {"TargetObjects", "Street/NoSuchChild", "finds nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.path);
        const auto faults = PlotPathCheck::Run(LevelNaming(c.field, c.path), "Prefabs/Places/Quarantine");
        if (!c.fault) {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        // A fatal check, because the lines below read the first fault; it also ends the remaining
        // cases.
        ASSERT_EQ(1u, faults.size());
        EXPECT_NE(std::string::npos, faults.front().find(c.fault)) << faults.front();
        EXPECT_NE(std::string::npos, faults.front().find("process.Nodes[0].Plots[0]." + std::string(c.field)))
            << faults.front();
    }
}

}  // namespace
}  // namespace mortwake
