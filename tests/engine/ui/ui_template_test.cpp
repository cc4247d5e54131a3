// Pages written as templates: the interface's components, their fields and their bindings read from JSON, and
// copies of live rows keep the widgets' state.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

/// What a page's buttons call.
struct Shop : Component {
    // Records the calls in order, so the test can check which bindings ran and in what sequence.
    std::vector<std::string> calls;
    void Buy() { calls.push_back("Buy"); }
    void Log(std::string what) { calls.push_back(what); }
};
// Describing the methods makes them reachable by name, which the onClick strings in the page below
// rely on.
DESCRIBE(Shop, Component, METHODS(Buy, Log));

// The `json` delimiter is needed because the binding Log(\"after\") followed by its closing quote
// contains the two characters that would end a plain raw string. Being raw, the text also keeps
// its backslashes for the JSON reader to undo.
constexpr const char* kPage = R"json({
  "Placement": {},
  "Canvas": {"sortOrder": 2},
  "Shop": {},
  "children": {
    "Buy": {
      "Placement": {"size": [200, 60], "offset": [0, -100]},
      "UiImage": {"color": "#f2a516", "look": {"type": "Sliced"}},
      "Button": {"onClick": ["Buy", "Log(\"after\")"], "interactable": true},
      "children": {
        "Caption": {
          "Placement": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
          "Label": {"text": "BUY", "style": {"size": 30, "horizontal": "Center", "color": "#1a1408"}}
        }
      }
    },
    "Row": {
      "Placement": {"size": [300, 40]},
      "ToggleGroup": {"allowSwitchOff": true},
      "children": {
        "Sound": {"Placement": {}, "UiImage": {}, "Toggle": {"isOn": true, "group": "Row"}},
        "Volume": {"Placement": {}, "UiImage": {}, "Slider": {"minValue": 0, "maxValue": 10, "value": 4.4,
                                                              "wholeNumbers": true}}
      }
    }
  }
})json";

using UiTemplateTest = PageTest;

TEST_F(UiTemplateTest, APageReadsFromJsonWithItsBindingsAndItsWidgetsState) {
    std::vector<std::string> errors;
    SceneObject* made = Template::InstantiateJson(*Json::Parse(kPage), "Page.json", nullptr, &errors);
    ASSERT_TRUE(made);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Step();
    EXPECT_EQ(made->GetComponent<Canvas>()->sortOrder, 2);
    Button& buy = *made->Find("Buy")->GetComponent<Button>();
    // The button sits on a child while Shop sits on the page's root, so the bindings must find
    // their target further up the tree. One press runs both, in the order listed.
    buy.Press();
    EXPECT_EQ(made->GetComponent<Shop>()->calls, (std::vector<std::string>{"Buy", "after"}));
    const Label& caption = *made->Find("Buy/Caption")->GetComponent<Label>();
    EXPECT_EQ(caption.text, "BUY");
    EXPECT_EQ(caption.style.horizontal, HorizontalAlign::Center);
    EXPECT_EQ(made->Find("Buy")->GetComponent<UiImage>()->look.type, ImageType::Sliced);

    Toggle& sound = *made->Find("Row/Sound")->GetComponent<Toggle>();
    Slider& volume = *made->Find("Row/Volume")->GetComponent<Slider>();
    EXPECT_TRUE(sound.IsOn());
    // The toggle names its group as "Row" in the JSON; this shows that the name became a link to
    // the component on that object.
    EXPECT_EQ(made->Find("Row")->GetComponent<ToggleGroup>()->Active(), &sound);
    EXPECT_EQ(volume.Value(), 4) << "whole numbers, made consistent when enabled";

    // A copy of the row keeps what the player set.
    sound.SetIsOn(false);
    volume.SetValue(7);
    // The JSON said on and 4.4, the live row now says off and 7, so the values checked below can
    // only come from the live widgets. The copy is looked at through the returned pointer, since
    // it shares the parent with the first row.
    SceneObject* copy = Template::Copy(*made->Find("Row"), made);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->Find("Sound")->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(copy->Find("Volume")->GetComponent<Slider>()->Value(), 7);
    EXPECT_EQ(copy->Find("Volume")->GetComponent<Slider>()->MaxValue(), 10);
}

TEST_F(UiTemplateTest, ASpriteCutInPlaceMayNameItselfElseItIsNamedAfterItsSheet) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path base = fs::temp_directory_path() / ("mortwake-named-sprite-" + std::to_string(getpid()));
    fs::create_directories(base / "Resources/Pics");
    ASSERT_TRUE(Image::Filled({8, 8}, Color::White()).WritePng((base / "Resources/Pics/Dot.png").string()));
    Files::SetResourceBase(base);
    // Cleared after the base changes, so that nothing loaded earlier can answer for a path under
    // the new base.
    Resources::ClearCache();
    std::vector<std::string> errors;
    // A sheet is named without the Resources folder and the extension: "Pics/Dot" stands for
    // Resources/Pics/Dot.png written above. Both children cut the same sheet and only the first
    // gives a name, so the second must fall back to the sheet's path.
    SceneObject* made = Template::InstantiateJson(*Json::Parse(R"({"children": {
        "Named": {"Placement": {}, "UiImage": {"sprite": {"sheet": "Pics/Dot", "name": "Icon_Dot", "border": [2, 2, 2, 2]}}},
        "Plain": {"Placement": {}, "UiImage": {"sprite": {"sheet": "Pics/Dot"}}}}})"),
                                                  "Page.json", nullptr, &errors);
    ASSERT_TRUE(made);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(made->Find("Named")->GetComponent<UiImage>()->sprite->name, "Icon_Dot");
    EXPECT_EQ(made->Find("Plain")->GetComponent<UiImage>()->sprite->name, "Pics/Dot");
    fs::remove_all(base);
}

}  // namespace
}  // namespace mortwake::testing
