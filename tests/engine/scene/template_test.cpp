/*
 * Writes JSON templates into a temporary resource folder, builds them into a world and compares
 * the resulting trees, field values, references and callbacks with what the text asked for. The
 * same fixture also serves copying live objects, loading scenes and sending messages by method
 * name. Files have to be written before the call that reads them. The resource base, the caches
 * and the fault count are shared by the whole process, so the fixture sets them up before a test
 * and clears the caches, files and faults after it.
 */
#include "engine/scene/template.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/describe.h"
#include "engine/core/fault.h"
#include "engine/platform/files.h"
#include "engine/scene/message.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {
namespace fs = std::filesystem;

enum class Posture { Standing, Crouching };
DESCRIBE_ENUM(Posture, Standing, Crouching);

/// A resource for the tests: the text of a file, or of an inline definition.
struct Note {
    std::string text;
};

// Needed ahead of its definition because Hatch and Plate refer to one another.
struct Plate;

/// A component with a field of every kind that templates write.
struct Hatch : Component {
    Ref<SceneObject> leaf;
    Ref<Plate> label;
    std::vector<Ref<SceneObject>> stars;
    float openSeconds = 0.4f;
    Color tint;
    Curve curve;
    Posture stance = Posture::Standing;
    Asset<Note> note;
    std::vector<Asset<Note>> notes;
    Event<> onOpen;
    Event<int> onCount;

    // These two are left out of the described fields below. They record the calls that events and
    // messages make, so a test can tell which instance was reached.
    int opened = 0;
    int counted = 0;
    void Open() { ++opened; }
    void Count(int value) { counted = value; }
};

/// Wakes knowing whether the references of its tree were already filled.
struct Plate : Component {
    std::string text;
    int index = -1;
    Ref<Hatch> door;
    // Written once in OnWake and kept, so a test can look later at how things stood at that
    // moment. A reference filled after waking would leave it false.
    bool doorKnownAtWake = false;
    void OnWake() override { doorKnownAtWake = static_cast<bool>(door); }
};

// Templates reach fields and methods by the names listed here. A name that is not listed, such as
// width or Close in the error cases, is reported as an error.
DESCRIBE(Hatch, Component, FIELDS(leaf, label, stars, openSeconds, tint, curve, stance, note, notes, onOpen, onCount),
         METHODS(Open, Count));
DESCRIBE(Plate, Component, FIELDS(text, index, door));

/// Resource folders of its own with the given files.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        // The process id keeps test runs going on at the same time out of one another's folders.
        // Ids can come round again, so leftovers under this name are removed first.
        base = fs::temp_directory_path() / ("mortwake-templates-" + std::to_string(getpid()));
        fs::remove_all(base);
        // The base is the folder above "Resources", which is why Write puts that part into its
        // paths itself.
        Files::SetResourceBase(base);
        // The caches outlive a fixture. Without clearing them, a Base.json from one test could be
        // served to the next one that writes a different file of that name.
        Template::ClearCache();
        Resources::ClearCache();
        // Used for paths: "Notes/a" is found as a.txt. A file that cannot be read gives a null
        // asset instead of a note with empty text.
        Resources::RegisterLoader<Note>({".txt"}, [](const ResourceFile& file) -> Asset<Note> {
            auto text = file.Read();
            return text ? std::make_shared<Note>(Note{*text}) : nullptr;
        });
        // Used where a JSON object stands in place of a path, as in {"text": "inline"}.
        Resources::RegisterInline<Note>(
            [](const Json& json, ReadContext&) { return std::make_shared<Note>(Note{json["text"].AsString()}); });
        fault::Reset();
    }
    ~TemplateTest() override {
        Template::ClearCache();
        Resources::ClearCache();
        fs::remove_all(base);
        // Several tests cause faults on purpose; the count must not carry over into the next test.
        fault::Reset();
    }

    // Creates the folders first, since ofstream does not. The stream is a temporary that closes at
    // the end of its statement, so the text is on disk when the caller's next line reads it.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((base / "Resources" / relative).parent_path());
        std::ofstream(base / "Resources" / relative) << text;
    }

    fs::path base;
    // Template::Instantiate is not told which world to build in, yet its trees turn up in this
    // one. The fixture therefore keeps a world alive for as long as the test body runs.
    World world;
};

TEST_F(TemplateTest, BuildsExtendedNestedAndEditedTrees) {
    // Variables from this file need no declaration in a template: "$gold" below resolves to
    // #ffcc00, which is (1, 0.8, 0) as 204 / 255 = 0.8.
    Write("Constants.json", R"j({"gold": "#ffcc00"})j");
    Write("Notes/a.txt", "note a");
    Write("Notes/b.txt", "note b");
    // The text holds a comment and trailing commas on purpose; templates may contain both.
    Write("UI/Kit/Popup.json", R"j({
        // A popup with a title and a shadow.
        "vars": {"title": "TITLE"},
        "children": {
            "Body": {"children": {"Title": {"Plate": {"text": "$title"}}, "Hand": {"children": {"Grip": {}}}}},
            "Shadow": {},
        },
    })j");
    Write("UI/Kit/Star.json", R"j({"Plate": {"text": "star"}})j");
    Write("UI/Dialog.json", R"j({
        "extends": "UI/Kit/Popup",
        "with": {"title": "OPTION $cost"},
        "vars": {"cost": 50},
        "tag": "Player", "layer": 8, "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
        "Hatch": {
            "leaf": "Frame/Leaf", "label": "Title:Plate", "stars": ["Row/Star*"], "openSeconds": 0.2,
            "tint": "$gold", "curve": [[0, 0], [1, 2]], "stance": "Crouching",
            "note": "Notes/a", "notes": ["Notes/*", {"text": "inline"}],
            "onOpen": ["Open", "Frame/Leaf:Count(7)"], "onCount": "Count",
        },
        "Plate": {"text": "first"},
        "Plate#2": {"text": "second"},
        "children": {
            "Frame": {"children": {"Leaf": {"active": false, "Hatch": {"enabled": false}}}},
            "Body/Title": {"Plate": {"door": "Dialog:Hatch"}},
            "Body/Icon": {},
            "**/Hand/Grip": {"tag": "Grip"},
            "Row": {"children": {"Star": {"repeat": 3, "extends": "UI/Kit/Star", "Plate": {"index": "$i"}}}},
            "Shadow": null,
        },
    })j");

    std::vector<std::string> errors;
    SceneObject* dialog = Template::Instantiate("UI/Dialog", nullptr, &errors);
    ASSERT_NE(dialog, nullptr);
    // Compared as a whole list, so that a failure prints the messages and not just their number.
    EXPECT_EQ(errors, std::vector<std::string>{});

    EXPECT_EQ(dialog->Name(), "Dialog");
    EXPECT_EQ(dialog->Tag(), "Player");
    EXPECT_EQ(dialog->Layer(), 8);
    EXPECT_EQ(dialog->LocalScale(), Vec3(2));
    EXPECT_NEAR(dialog->EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(world.Find("Dialog"), dialog) << "a finished tree is moved out of its holder";

    Hatch* door = dialog->GetComponent<Hatch>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->leaf.TryGet(), dialog->Find("Frame/Leaf"));
    EXPECT_FALSE(dialog->Find("Frame/Leaf")->ActiveSelf());
    // A reference path need not start at the root: "Title" is found below Body. The part after the
    // colon picks the component on that object.
    EXPECT_EQ(door->label.TryGet(), dialog->Find("Body/Title")->GetComponent<Plate>());
    // The pattern "Row/Star*" matches the three objects made by "repeat": 3, so one entry in the
    // JSON fills three places in the list.
    EXPECT_EQ(door->stars.size(), 3u);
    EXPECT_FLOAT_EQ(door->openSeconds, 0.2f);
    EXPECT_EQ(door->tint, Color(1, 0.8f, 0, 1));
    // Halfway between the keys (0, 0) and (1, 2) the curve gives 1.
    EXPECT_FLOAT_EQ(door->curve.Evaluate(0.5f), 1);
    EXPECT_EQ(door->stance, Posture::Crouching);
    EXPECT_EQ(door->note->text, "note a");
    ASSERT_EQ(door->notes.size(), 3u);
    EXPECT_EQ(door->notes[1]->text, "note b");
    EXPECT_EQ(door->notes[2]->text, "inline");
    // Runs both calls of the list: Open on this hatch, and Count on the leaf's hatch with the 7
    // written in the template.
    door->onOpen();
    // "Count" was given without an argument, so it receives the event's own value, 4.
    door->onCount(4);
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(door->counted, 4);
    Hatch* leafHatch = dialog->Find("Frame/Leaf")->GetComponent<Hatch>();
    // The call arrives although the leaf is inactive and its hatch disabled.
    EXPECT_EQ(leafHatch->counted, 7);
    EXPECT_FALSE(leafHatch->Enabled());

    auto labels = dialog->GetComponents<Plate>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "first");
    EXPECT_EQ(labels[1]->text, "second");
    Plate* title = dialog->Find("Body/Title")->GetComponent<Plate>();
    EXPECT_EQ(title->text, "OPTION 50");
    // The title sits below the root, and its door points back up to the root's hatch. It is known
    // at wake because references are filled across the tree before OnWake runs.
    EXPECT_TRUE(title->doorKnownAtWake);
    EXPECT_NE(dialog->Find("Body/Icon"), nullptr);
    EXPECT_EQ(dialog->Find("Body/Hand/Grip")->Tag(), "Grip");
    EXPECT_EQ(dialog->Find("Shadow"), nullptr);
    for (int i = 0; i < 3; ++i) {
        // Copies of a repeated child have their number, counted from 0, added to their name, and
        // "$i" gives the same number to their fields.
        Plate* star = dialog->Find("Row/Star" + std::to_string(i))->GetComponent<Plate>();
        EXPECT_EQ(star->text, "star");
        EXPECT_EQ(star->index, i);
    }
    world.Step(0.02f);
    // After a frame the dialog is the sole root, so nothing used while building it stays behind in
    // the world.
    EXPECT_EQ(world.Roots().size(), 1u);
}

TEST_F(TemplateTest, AnInheritedChildWithABaseOfItsOwnIsReplacedInItsPlace) {
    Write("Base.json", R"j({"children": {"First": {}, "Slot": {"Plate": {"text": "old"}}, "Last": {}}})j");
    Write("Star.json", R"j({"Plate": {"text": "star"}, "children": {"Point": {}}})j");
    // The second argument is the name that errors report in place of a file.
    SceneObject* made = Template::InstantiateJson(
        *Json::Parse(R"j({"extends": "Base", "children": {"Slot": {"extends": "Star", "tag": "New"}}})j"), "T.json");
    SceneObject* slot = made->Find("Slot");
    ASSERT_NE(slot, nullptr);
    // Slot keeps its place between First and Last although its content is new.
    EXPECT_EQ(slot->SiblingIndex(), 1);
    EXPECT_EQ(slot->Tag(), "New");
    EXPECT_NE(slot->Find("Point"), nullptr);
    // The inherited plate with "old" is dropped, not merged: a merge could leave two plates, or
    // one with the wrong text.
    ASSERT_EQ(slot->GetComponents<Plate>().size(), 1u);
    EXPECT_EQ(slot->GetComponent<Plate>()->text, "star");
    EXPECT_EQ(made->ChildCount(), 3);
}

TEST_F(TemplateTest, ErrorsNameTheFileAndThePlace) {
    Write("Base.json", R"j({"children": {"Child": {}}})j");
    Write("Loop.json", R"j({"extends": "Loop"})j");
    struct Case {
        const char* json;
        // The beginning of the expected message. Entries that end in ": " leave the rest of the
        // wording open.
        const char* error;
    };
    const Case cases[] = {
        {R"j({"Nothing": {}})j", "T.json: Nothing: unknown type 'Nothing'"},
        {R"j({"Hatch": {"width": 1}})j", "T.json: Hatch/width: Hatch has no field width"},
        {R"j({"Hatch": {"openSeconds": "slow"}})j", "T.json: Hatch/openSeconds: "},
        {R"j({"colour": 1})j", "T.json: colour: unknown field 'colour' of an object"},
        {R"j({"children": {"A": {"Hatch": {"onOpen": "Close"}}}})j",
         "T.json: children/A/Hatch/onOpen: no component here or above has a method 'Close'"},
        {R"j({"Hatch": {"leaf": "Missing/Leaf"}})j", "T.json: Hatch/leaf: no object 'Missing/Leaf' here"},
        {R"j({"Hatch": {"label": "."}})j", "T.json: Hatch/label: '.' has no component that fits this field"},
        {R"j({"Hatch": {"stance": "Lying"}})j", "T.json: Hatch/stance: "},
        {R"j({"Plate": {"text": "$nothing"}})j", "T.json: Plate/text: unknown variable '$nothing'"},
        {R"j({"Hatch": {"note": "Notes/missing"}})j", "T.json: Hatch/note: no resource 'Notes/missing'"},
        {R"j({"extends": "Nowhere"})j", "T.json: extends: no template or model 'Nowhere'"},
        {R"j({"extends": "Base", "with": {"size": 2}})j", "T.json: with/size: 'size' is not a variable of Base.json"},
        {R"j({"extends": "Base", "children": {"Other": null}})j",
         "T.json: children/Other: no inherited child of this name to remove"},
        {R"j({"extends": "Base", "children": {"**/Deep": {}}})j",
         "T.json: children/**/Deep: no inherited descendant fits this path"},
        {R"j({"layer": 32})j", "T.json: layer: layer 32 is not in 0..31"},
        {R"j({"extends": "Loop"})j", "Loop.json: extends: Loop.json extends itself"},
        {R"j({"Plate#3": {}})j", "T.json: Plate#3: Plate#2 comes before Plate#3"},
    };
    // A case must give exactly one error and one fault, so a single mistake may not set off
    // follow-up messages. The message names the file that holds the mistake: the loop is reported
    // for Loop.json, not for T.json which extends it.
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        SceneObject* made = Template::InstantiateJson(*Json::Parse(c.json), "T.json", nullptr, &errors);
        EXPECT_NE(made, nullptr) << "what could be built is built";
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0] << "\nwanted: " << c.error;
        EXPECT_EQ(fault::Count(), 1);
        // The count adds up over calls, so it goes back to 0 before the next case expects 1.
        fault::Reset();
    }
    // The parser stops at the closing brace, the seventh character, where a value should stand.
    Write("Broken.json", "{\"a\": }");
    std::vector<std::string> errors;
    Template::Instantiate("Broken", nullptr, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Broken.json: line 1, column 7")) << errors[0];
    // With no file there is nothing to build from, so the result is null, unlike the cases above
    // that still return an object.
    EXPECT_EQ(Template::Instantiate("Missing"), nullptr);
}

TEST_F(TemplateTest, ACheckBuildsWithoutWakingAndLeavesNothing) {
    Write("Good.json", R"j({"Plate": {"door": "Hatch:Hatch"}, "children": {"Hatch": {"Hatch": {}}}})j");
    Write("Bad.json", R"j({"Plate": {"door": "Nowhere"}})j");
    EXPECT_TRUE(Template::Check("Good"));
    std::vector<std::string> errors;
    EXPECT_FALSE(Template::Check("Bad", &errors));
    // Here the whole message is compared, not just its beginning.
    EXPECT_EQ(errors, std::vector<std::string>{"Bad.json: Plate/door: no object 'Nowhere' here"});
    fault::Reset();
    // Gives destruction that waits for the end of a frame time to happen before the roots are
    // looked at.
    world.Step(0.02f);
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(TemplateTest, ACopyPointsAtItsOwnPartsAndKeepsOuterReferences) {
    SceneObject& outside = world.CreateObject("Outside");
    SceneObject& original = world.CreateObject("Original");
    // Keeps the original asleep, and with it the copy, so the test can look at the copy before and
    // after it wakes.
    original.SetActive(false);
    SceneObject& leaf = original.AddChild("Leaf");
    Hatch& door = original.AddComponent<Hatch>();
    door.leaf = &leaf;
    // One reference leads out of the copied tree and one stays inside. The copy must keep the
    // first and point the second at its own leaf.
    door.stars = {&outside, &leaf};
    door.openSeconds = 3;
    // The door appears twice here, as the action's owner and as the object the method is called
    // on. The call has to move to the copied door, or opening the copy would count on the
    // original.
    door.onOpen.Add(Action<>(&door, BoundMethodCall<>{&door, Types::Of<Hatch>()->FindMethod("Open"), {}}));
    Plate& label = leaf.AddComponent<Plate>();
    label.door = &door;

    SceneObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    Hatch* copiedDoor = copy->GetComponent<Hatch>();
    Plate* copiedLabel = copy->Find("Leaf")->GetComponent<Plate>();
    EXPECT_EQ(copiedDoor->leaf.TryGet(), copy->Find("Leaf"));
    EXPECT_EQ(copiedDoor->stars[0].TryGet(), &outside);
    EXPECT_EQ(copiedDoor->stars[1].TryGet(), copy->Find("Leaf"));
    EXPECT_FLOAT_EQ(copiedDoor->openSeconds, 3);
    EXPECT_EQ(copiedLabel->door.TryGet(), copiedDoor);
    copiedDoor->onOpen();
    EXPECT_EQ(copiedDoor->opened, 1);
    EXPECT_EQ(door.opened, 0);

    EXPECT_FALSE(copiedLabel->doorKnownAtWake) << "an inactive copy has not woken";
    // Activation wakes the copied plate, whose door was already filled by then.
    copy->SetActive(true);
    EXPECT_TRUE(copiedLabel->doorKnownAtWake);
}

TEST_F(TemplateTest, AScenesObjectsReplaceTheLastOnesSaveThoseKept) {
    // Gate refers to Keep, which comes after it in the file. Keep is just a name here and has
    // nothing to do with KeepAcrossLoads.
    Write("Scenes/Town.json", R"j({"children": {"Gate": {"Plate": {"door": "Keep:Hatch"}}, "Keep": {"Hatch": {}}}})j");
    SceneObject& kept = world.CreateObject("Kept");
    world.KeepAcrossLoads(kept);
    Ref<SceneObject> old(world.CreateObject("Old"));

    ASSERT_TRUE(Scenes::Load("Town"));
    // The old object is dead as soon as Load returns, without a step in between.
    EXPECT_FALSE(old);
    EXPECT_EQ(world.SceneName(), "Town");
    SceneObject* gate = world.Find("Gate");
    ASSERT_NE(gate, nullptr);
    // The scene file's top-level children become roots themselves, with no object for the scene
    // above them.
    EXPECT_EQ(gate->Parent(), nullptr);
    EXPECT_TRUE(gate->GetComponent<Plate>()->doorKnownAtWake);
    world.Step(0.02f);
    std::vector<std::string> roots;
    for (const auto& root : world.Roots()) roots.push_back(root->Name());
    // The kept root was there before the load and so stays in front; the others follow in file
    // order.
    EXPECT_EQ(roots, (std::vector<std::string>{"Kept", "Gate", "Keep"}));
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_NE(world.Find("Gate"), nullptr) << "a missing scene destroys nothing";
}

TEST_F(TemplateTest, ABackgroundSceneWaitsForItsActivation) {
    Write("Scenes/Town.json", R"j({"children": {"Gate": {}}})j");
    world.CreateObject("Old");
    auto request = Scenes::LoadInBackground("Town");
    // Holds back the exchange of scenes: progress stops at 0.9 and the old objects stay, however
    // many of these steps go by.
    request->SetAllowActivation(false);
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    EXPECT_FLOAT_EQ(request->Progress(), 0.9f);
    EXPECT_FALSE(request->IsDone());
    EXPECT_NE(world.Find("Old"), nullptr);
    request->SetAllowActivation(true);
    // Once allowed, a single step finishes the request, removes the old objects and brings in the
    // new ones.
    world.Step(0.02f);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(world.Find("Old"), nullptr);
    EXPECT_NE(world.Find("Gate"), nullptr);
}

TEST_F(TemplateTest, MessagesCallEveryComponentWithTheMethod) {
    SceneObject& object = world.CreateObject("A");
    Hatch& first = object.AddComponent<Hatch>();
    Hatch& second = object.AddComponent<Hatch>();
    object.AddComponent<Plate>();
    // The result is the number of components called: both hatches, but not the plate, which has no
    // such method.
    EXPECT_EQ(SendMessage(object, "Open"), 2);
    Value five[] = {5};
    EXPECT_EQ(SendMessage(object, "Count", five), 2);
    // A method that no component has gives 0.
    EXPECT_EQ(SendMessage(object, "Close"), 0);
    EXPECT_EQ(first.opened + second.opened, 2);
    EXPECT_EQ(second.counted, 5);
}

}  // namespace
}  // namespace mortwake
