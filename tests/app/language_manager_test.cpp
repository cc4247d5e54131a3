/*
 * Checks how texts are looked up, how the language is chosen, and how captions and sprites are
 * found. The fixture writes a small table into a temporary folder, points the resource base at it
 * and opens a store of its own. A valid saved number decides the language, and otherwise the
 * device tag does. Captions redraw on a Translate message, or when their object becomes active
 * again.
 */
#include "app/language_manager.h"

#include <gtest/gtest.h>

#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/ui_text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// A raw string, so \n in it is a backslash and an n, not a line break. LV stands twice to show
// which row wins.
constexpr const char* kTable = R"(<LanguageDatas>
  <LanguageData Key="TWO_LINES" Chinese="上\n下" English="up\ndown" TrChinese="上\n下" />
  <LanguageData Key="LV" Chinese="等级" English="Level" TrChinese="等級" />
  <LanguageData Key="COST" Chinese="花费{0}" English="Costs {0}" TrChinese="花費{0}" />
  <LanguageData Key="LV" Chinese="重复" English="Twice" TrChinese="重複" />
</LanguageDatas>)";

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Resources/DataConfig/XML/LanguageData.xml", kTable);
        Files::SetResourceBase(folder.Path());
        store = Preferences::Open(folder.Path() / "save");
        // A default for the tests; those that need another device language set it before their
        // first lookup.
        Application::SetLanguage("en");
    }
    testing::TempFolder folder;
    // Declared after `folder`, so the store is destroyed before the folder that holds its data.
    std::unique_ptr<Preferences> store;
    World world;
};

TEST_F(LanguageTest, TranslatesLineBreaksOnlyInTheNormalLookupAndKeepsUnknownKeys) {
    EXPECT_EQ("up\ndown", LanguageManager::Translate("TWO_LINES"));
    // This lookup hands back the table text as it stands, backslash included, where Translate()
    // makes a real line break of it.
    EXPECT_EQ("up\\ndown", LanguageManager::TranslateNormal("TWO_LINES"));
    EXPECT_EQ("NO\\nSUCH", LanguageManager::Translate("NO\\nSUCH"));
    EXPECT_FALSE(LanguageManager::CheckLanguage("NO\\nSUCH"));
    EXPECT_EQ("$", LanguageManager::MoneySign());
}

TEST_F(LanguageTest, TheFirstRowOfAKeyWinsInEveryLanguage) {
    EXPECT_EQ("Level", LanguageManager::Translate("LV"));
    LanguageManager::SetLanguage(LanguageType::TrChinese);
    EXPECT_EQ("等級", LanguageManager::Translate("LV"));
    // SetLanguage() also saves the choice as a number; -1 would mean that nothing was stored.
    EXPECT_EQ(2, store->GetInt(LanguageManager::kLanguageKey, -1));
    // The second LV row stays in the list; it only loses in the lookup.
    EXPECT_EQ(4u, LanguageManager::languageList().size());
}

TEST(LanguageOfDevice, FollowsTheDeviceTag) {
    // Both Chinese scripts give Chinese, Japanese gives TrChinese, and a tag such as "fr" falls
    // back to English.
    const std::pair<const char*, LanguageType> cases[] = {
        {"zh-Hans", LanguageType::Chinese}, {"zh-Hant", LanguageType::Chinese}, {"zh", LanguageType::Chinese},
        {"ja", LanguageType::TrChinese},    {"en", LanguageType::English},      {"fr", LanguageType::English},
    };
    for (auto [tag, language] : cases) EXPECT_EQ(language, LanguageManager::LanguageOfDevice(tag)) << tag;
}

TEST_F(LanguageTest, ASavedChoiceWinsOverTheDevice) {
    store->SetInt(LanguageManager::kLanguageKey, 1);
    Application::SetLanguage("zh-Hans");
    EXPECT_EQ(LanguageType::English, LanguageManager::curLanguageType());
}

TEST_F(LanguageTest, ASavedValueThatIsNoLanguageIsTreatedAsAbsent) {
    store->SetInt(LanguageManager::kLanguageKey, 7);
    Application::SetLanguage("ja");
    EXPECT_EQ(LanguageType::TrChinese, LanguageManager::curLanguageType());
}

TEST_F(LanguageTest, ASavedTextIsTreatedAsAbsent) {
    // The word names a language, but only a stored number counts, so the device tag decides.
    store->SetText(LanguageManager::kLanguageKey, "English");
    Application::SetLanguage("zh-Hant");
    EXPECT_EQ(LanguageType::Chinese, LanguageManager::curLanguageType());
}

class UITextTest : public LanguageTest {
protected:
    void SetUp() override {
        // Goes first, because the caption's lookups need the table and the language in place.
        LanguageTest::SetUp();
        SceneObject& object = world.CreateObject("Caption");
        label = &object.AddComponent<Label>();
        text = &object.AddComponent<UIText>();
    }
    Label* label = nullptr;
    UIText* text = nullptr;
};

TEST_F(UITextTest, JoinsHeadKeyAndTailAndKeepsTheFormatArgument) {
    text->SetText("LV", ":12");
    EXPECT_EQ("Level:12", label->text);
    text->SetFormat("COST", "30");
    EXPECT_EQ("Costs 30", label->text);
    // The head comes last in the call: key, tail, head. The "30" given to SetFormat() above still
    // fills {0}.
    text->SetText("COST", "", "LV");
    EXPECT_EQ("LevelCosts 30", label->text);
}

TEST_F(UITextTest, RedrawsAtOnceWhenTheLanguageChangesWhileEnabled) {
    text->SetText("LV");
    LanguageManager::SetLanguage(LanguageType::Chinese);
    Bus()->SendGlobalMessage(GameMessageType::Translate);
    EXPECT_EQ("等级", label->text);

    // While inactive the caption misses the message and keeps its old text; activating it looks
    // the key up again.
    text->Owner().SetActive(false);
    LanguageManager::SetLanguage(LanguageType::English);
    Bus()->SendGlobalMessage(GameMessageType::Translate);
    EXPECT_EQ("等级", label->text);
    text->Owner().SetActive(true);
    EXPECT_EQ("Level", label->text);
}

std::shared_ptr<Sprite> Named(const char* name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

TEST_F(LanguageTest, SpritesAreFoundByNameAndTheFirstOfANameWins) {
    SceneObject& object = world.CreateObject("Images");
    object.SetActive(false);  // as in its template, the lists are filled before it wakes
    ImageManager& images = object.AddComponent<ImageManager>();
    // Only the part after the last slash counts, so this sprite and the one in StoreIcons both
    // claim "Coin", and Icons is served first.
    auto first = Named("Sprites/Icons/Coin");
    images.defaultImg = Named("Default");
    images.Icons = {first};
    images.StoreIcons = {Named("Coin")};
    images.Init();
    EXPECT_EQ(first, images.GetSprite("Coin"));
    EXPECT_EQ(images.defaultImg, images.GetSprite("Gem"));
    // Neither the duplicate nor the default sprite adds an entry.
    EXPECT_EQ(1u, images.Registered().size());
}

}  // namespace
}  // namespace mortwake
