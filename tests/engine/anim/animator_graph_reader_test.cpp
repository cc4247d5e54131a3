/*
 * Checks the reading of animator graphs from JSON text: what a good graph turns into, how a bad
 * one is reported, and how graphs load as resources. The first tests use a reader whose clips and
 * files come from functions in this file, so nothing is read from disk; the later ones write
 * models and graphs to a temporary folder and go through Resources. A graph may extend another,
 * and its states, clips and layers are laid over those of its base. The resource tests share the
 * global cache and loader table, so they clear the one and put back the other.
 */
#include "engine/anim/animator_graph_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/anim/animator_player.h"
#include "engine/anim/clip_library.h"
#include "engine/anim/test_model.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

using ::testing::HasSubstr;

// Knows a single model and gives a clip for nearly any name, so a test can invent states freely;
// "Missing" is the name that fails. Rifle_Fire lasts 0.2 seconds and the others 1, which lets a
// test tell by length which clip it got.
std::shared_ptr<const AnimationClip> FakeClip(std::string_view model, std::string_view name) {
    if (model != "Models/Soldier" || name == "Missing") return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    ClipChannel channel;
    channel.target = "Hips";
    channel.times = {0, name == "Rifle_Fire" ? 0.2f : 1.0f};
    channel.values = {0, 0, 0, 1, 0, 0};
    clip->AddChannel(channel);
    return clip;
}

// The transparent comparator lets find take a string_view without building a string. The text has
// a comment and trailing commas, which the reader has to accept. Its any-state transition leads to
// "Hurt", a state this graph does not define, so it depends on the extending graph to supply it.
const std::map<std::string, std::string, std::less<>> kFiles = {
    {"Animators/Base", R"({
        // What every soldier shares.
        "model": "Models/Soldier",
        "parameters": {"Speed": "float", "HurtID": {"int": 0}, "Hit": "trigger", "ShootSpeed": {"float": 1},
                       "Dead": "bool"},
        "layers": [
            {"name": "BaseLayer", "default": "Idle",
             "states": {
                "Idle": {"loop": true, "transitions": [{"to": "Run", "when": ["Speed > 0.5"], "duration": 0.2}]},
                "Run": {"loop": true, "transitions": [{"to": "Idle", "when": ["Speed < 0.5"]}]},
             },
             "anyState": [{"to": "Hurt", "when": ["Hit", "!Dead"], "duration": 0, "except": ["Hurt"]}]},
        ],
    })"},
};

// Unknown paths give nullopt, as for a file that does not exist. The two checks limit which event
// methods and behaviour types a graph may name; anything else has to become an error.
AnimatorGraphReader MakeReader() {
    AnimatorGraphReader reader(FakeClip, [](std::string_view path) -> std::optional<std::string> {
        auto it = kFiles.find(path);
        if (it == kFiles.end()) return std::nullopt;
        return it->second;
    });
    reader.SetMethodCheck([](std::string_view method) { return method == "Shoot" || method == "Hit"; });
    reader.SetBehaviourCheck([](std::string_view type) { return type == "Footsteps"; });
    return reader;
}

TEST(AnimatorGraphReader, ReadsAGraphThatExtendsAnother) {
    AnimatorGraphReader reader = MakeReader();
    // Adds Hurt to the inherited BaseLayer, matched by layer name, and a second layer of its own.
    // The blend's children are written with the higher threshold first on purpose.
    auto graph = reader.Read("Animators/Rifleman", R"({
        "extends": "Animators/Base",
        "clips": {"Rifle_Fire": {"events": [{"time": 0.1, "method": "Shoot", "int": 2}],
                                 "curves": {"Speed": [[0, 0], [1, 1]]}}},
        "layers": [
            {"name": "BaseLayer",
             "states": {
                "Hurt": {"motion": {"blend": "1D", "parameter": "HurtID",
                                    "children": [{"motion": "Hurt_B", "threshold": 1}, {"motion": "Hurt_A", "threshold": 0}]},
                         "transitions": [{"to": "Idle", "exitTime": 1}], "behaviours": ["Footsteps"]},
             }},
            {"name": "UpperBody", "weight": 0.5, "mask": ["Spine"], "default": "Fire",
             "states": {"Empty": {"motion": null}, "Fire": {"motion": "Rifle_Fire", "loop": true, "speedParameter": "ShootSpeed"}}},
        ],
    })");
    ASSERT_TRUE(graph) << ::testing::PrintToString(reader.Errors());
    EXPECT_EQ("", graph->Problem());
    ASSERT_EQ(2u, graph->layers.size());
    const AnimatorGraph::Layer& base = graph->layers[0];
    // Idle and Run come from the base and Hurt is appended, so Hurt has index 2. The inherited
    // transition's target resolves to it, which works only if names are looked up after the two
    // graphs are joined.
    ASSERT_EQ(3u, base.states.size());
    EXPECT_EQ("Hurt", base.states[base.anyState[0].to].name);
    EXPECT_EQ(2u, base.anyState[0].conditions.size());
    EXPECT_EQ(AnimatorGraph::Condition::Mode::IfNot, base.anyState[0].conditions[1].mode);
    ASSERT_EQ(1u, base.anyState[0].except.size());
    EXPECT_EQ("Hurt", base.states[base.anyState[0].except[0]].name);
    const AnimatorGraph::Motion& hurt = graph->motions[base.states[2].motion];
    EXPECT_EQ(AnimatorGraph::Motion::Kind::Blend1D, hurt.kind);
    // Hurt_A was written second but has threshold 0, so finding it first shows that children are
    // sorted by threshold.
    EXPECT_EQ("Hurt_A", graph->clips[graph->motions[hurt.children[0].motion].clip].name);
    // An explicit null motion means no motion, stored as -1. A state that leaves the key out uses
    // the clip with its own name instead, as Idle and Run do.
    EXPECT_EQ(-1, graph->layers[1].states[0].motion);
    EXPECT_EQ(1, graph->layers[1].defaultState);
    const AnimatorGraph::Clip& fire = graph->clips[graph->FindClip("Rifle_Fire")];
    ASSERT_EQ(1u, fire.events.size());
    EXPECT_EQ(2, std::get<int>(fire.events[0].argument));
    // The place keeps the graph and the path inside it, so a later complaint about the event can
    // point back to the text.
    EXPECT_THAT(fire.events[0].place, HasSubstr("Animators/Rifleman: clips/Rifle_Fire/events"));
    EXPECT_EQ(1u, fire.curves.size());

    // And it plays: speed drives the fade to Run, and a hit goes to Hurt at once.
    Rig rig;
    rig.AddBone("Hips", -1, {});
    AnimatorPlayer player;
    ASSERT_TRUE(player.SetGraph(graph, rig, [](std::string_view) { return std::make_unique<StateBehaviour>(); }));
    EXPECT_EQ("Fire", player.CurrentStateName(1));
    // Speed 1 passes the "Speed > 0.5" condition. The fade takes 0.2 seconds, so after an update
    // of 0.1 Run is still the next state, not the current one.
    player.SetFloat("Speed", 1);
    player.Update(0.1f);
    EXPECT_EQ("Run", player.NextState().name);
    // The hit comes in the middle of that fade. Dead was never set, so "!Dead" holds, and with a
    // duration of 0 Hurt is current after a single update.
    player.SetTrigger("Hit");
    player.Update(0.1f);
    EXPECT_EQ("Hurt", player.CurrentStateName());
    EXPECT_FLOAT_EQ(0.2f, player.ClipLength("Rifle_Fire"));
}

TEST(AnimatorGraphReader, BadNamesAreErrorsWithTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Ends right after the "states" key. Each case supplies the value and may add more keys of the
    // layer, as the any-state case does; the closing brackets are added at the Read call.
    const char* layerStart = R"({"model": "Models/Soldier", "parameters": {"Speed": "float", "Go": "bool"},
                                 "layers": [{"name": "BaseLayer", "states": )";
    for (const Case& c : {
             Case{R"({"Idle": {"motion": "Missing"}})", "layers[0]/states/Idle/motion: names clip 'Missing'"},
             Case{R"({"Idle": {"transitions": [{"to": "Nowhere", "when": ["Go"]}]}})",
                  "states/Idle/transitions[0]/to: names no state of layer 'BaseLayer'"},
             Case{R"({"Idle": {"transitions": [{"to": "Idle", "when": ["Jump"]}]}})",
                  "transitions[0]/when[0]: names no parameter: \"Jump\""},
             Case{R"({"Idle": {"transitions": [{"to": "Idle", "when": ["Speed"]}]}})", "'Speed' needs a comparison"},
             Case{R"({"Idle": {"transitions": [{"to": "Idle"}]}})", "needs a condition or an exit time"},
             Case{R"({"Idle": {"speedParameter": "Go"}})", "not a number"},
             Case{R"({"Idle": {"behaviours": ["Nobody"]}})", "behaviours[0]: names behaviour type 'Nobody'"},
             Case{R"({"Idle": {"lop": true}})", "states/Idle/lop: is not a known key"},
             Case{R"({"Idle": {}}, "anyState": [{"to": "Idle", "when": ["Go"], "except": ["Away"]}])",
                  "anyState[0]/except[0]: names no state of layer 'BaseLayer'"},
         }) {
        // A new reader for each case, so the first error can only come from that case's text.
        AnimatorGraphReader reader = MakeReader();
        EXPECT_FALSE(reader.Read("Animators/Bad", std::string(layerStart) + c.text + "}]}"));
        ASSERT_FALSE(reader.Errors().empty()) << c.text;
        // The error has to start with the graph's name and then lead to the exact place, so that
        // an author can find the entry without searching the file.
        EXPECT_THAT(reader.Errors()[0], HasSubstr("Animators/Bad: "));
        EXPECT_THAT(reader.Errors()[0], HasSubstr(c.error));
    }
    // One reader serves the three reads below, and the first error is checked after each, so Read
    // has to drop the errors of the read before.
    AnimatorGraphReader reader = MakeReader();
    EXPECT_FALSE(reader.Read("Animators/Bad", R"({"model": "Models/Soldier",
        "layers": [{"name": "A", "states": {"Idle": {}}}],
        "clips": {"Idle": {"events": [{"time": 0.5, "method": "Fly"}]}}})"));
    EXPECT_THAT(reader.Errors().at(0), HasSubstr("Animators/Bad: clips/Idle/events[0]: calls method 'Fly'"));
    // A graph that extends itself must end in an error at "extends", not in endless reading.
    EXPECT_FALSE(reader.Read("Animators/Loop", R"({"extends": "Animators/Loop"})"));
    EXPECT_THAT(reader.Errors()[0], HasSubstr("extends"));
    // Text that is not valid JSON has no place inside the graph yet, so the error gives the line
    // instead.
    EXPECT_FALSE(reader.Read("Animators/Broken", "{"));
    EXPECT_THAT(reader.Errors()[0], HasSubstr("Animators/Broken: line 1"));
}

TEST(AnimatorGraphReader, GraphsAreResourcesWhoseClipsComeFromTheirModel) {
    mortwake::testing::TempFolder folder;
    auto write = [&](std::string_view relative, std::string_view text) { folder.Write(relative, text); };
    write("Resources/Models/Runner.gltf", TestModelText());
    write("Resources/Animators/Runner.animator.json", R"({"model": "Models/Runner",
        "layers": [{"name": "BaseLayer", "states": {"Run": {"loop": true}}}]})");
    // Changes only the speed of Run. The model and the loop flag have to come through from the
    // extended graph, which the checks on speed 2 and loop confirm together.
    write("Resources/Animators/FastRunner.animator.json", R"({"extends": "Animators/Runner",
        "layers": [{"name": "BaseLayer", "states": {"Run": {"speed": 2}}}]})");
    // Walk names no motion, so it asks the model for a clip called Walk; the model has none, and
    // loading the graph has to fail.
    write("Resources/Animators/Broken.animator.json", R"({"model": "Models/Runner",
        "layers": [{"name": "BaseLayer", "states": {"Walk": {}}}]})");
    Files::SetResourceBase(folder.Path());
    // Resources cached by an earlier test could answer for these paths, so the cache is emptied
    // once the base points at this folder, and again at the end so that nothing from the folder
    // outlives the test.
    Resources::ClearCache();
    World world;
    auto graph = Resources::Load<AnimatorGraph>("Animators/FastRunner");
    ASSERT_TRUE(graph);
    EXPECT_EQ("Animators/FastRunner", graph->source);
    ASSERT_EQ(1u, graph->clips.size());
    EXPECT_FLOAT_EQ(0.5f, graph->clips[0].clip->Length());
    EXPECT_FLOAT_EQ(2, graph->layers[0].states[0].speed);
    EXPECT_TRUE(graph->layers[0].states[0].loop);
    EXPECT_FALSE(Resources::Load<AnimatorGraph>("Animators/Broken"));
    Resources::ClearCache();
}

TEST(AnimatorGraphReader, AGraphReadsEachModelFileOnceForAllItsClips) {
    // A model with a second clip, "Walk", a copy of "Run".
    std::string model = TestModelText();
    // The text from the Run entry to the last "]}" is that entry alone, provided it is the last
    // animation and its array ends the model text. The copy is renamed and put in just before the
    // closing brackets, after a comma.
    const size_t run = model.find(R"({"name": "Run")");
    const size_t end = model.rfind("]}");
    std::string walk = model.substr(run, end - run);
    // The copy begins with its name, so the first "Run" found is the name and nothing further in
    // is touched.
    walk.replace(walk.find("Run"), 3, "Walk");
    model.insert(end, ", " + walk);
    mortwake::testing::TempFolder folder;
    folder.Write("Resources/Models/Runner.gltf", model);
    folder.Write("Resources/Animators/Runner.animator.json", R"({"model": "Models/Runner",
        "layers": [{"name": "BaseLayer", "states": {"Run": {"loop": true}, "Walk": {}}}]})");
    Files::SetResourceBase(folder.Path());
    Resources::ClearCache();
    int reads = 0;
    auto readCounted = [&reads](const ResourceFile& file) {
        ++reads;
        return ClipLibrary::Load(file.file.string());
    };
    // Takes the place of the usual loader for these extensions, so each reading of a model file
    // adds to the count.
    Resources::RegisterLoader<ClipLibrary>({".gltf", ".glb"}, readCounted);
    World world;
    auto graph = Resources::Load<AnimatorGraph>("Animators/Runner");
    // Put back before the first ASSERT, which would leave the function on failure: the counting
    // loader refers to a local variable and must not stay registered after the test returns.
    Resources::RegisterLoader<ClipLibrary>(
        {".gltf", ".glb"}, [](const ResourceFile& file) { return ClipLibrary::Load(file.file.string()); });
    ASSERT_TRUE(graph);
    ASSERT_EQ(2u, graph->clips.size());
    // Run and Walk both come from Runner.gltf, yet the file may be opened only once; a load for
    // each clip would give 2.
    EXPECT_EQ(1, reads);
    Resources::ClearCache();
}

}  // namespace
}  // namespace mortwake
