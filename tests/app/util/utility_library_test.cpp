/*
 * Checks four small helpers on their own: the language table, the mapping of device languages to
 * codes, the refusal of short LZMA streams and the button that can ignore a quick second click.
 */
#include <gtest/gtest.h>

#include "app/util/lzma.h"
#include "app/util/ubutton.h"
#include "app/util/ulanguage_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

TEST(ULanguageManager, ReadsKeyValueLinesAndKeepsTheFirstOfAKey) {
    testing::TempFolder folder;
    // One file covers the cases: blanks around key and value are dropped, /n turns into a line
    // break, a line without an equals sign is skipped, a repeated key is ignored, and a key with
    // nothing after the sign still exists.
    folder.Write("Resources/Language/en.txt", " TITLE = Two/nlines \r\nno equals sign here\nTITLE=again\nEMPTY=\n");
    Files::SetResourceBase(folder.Path());
    Application::SetLanguage("en");
    EXPECT_EQ("en", ULanguageManager::GetLang());
    EXPECT_EQ("Two\nlines", ULanguageManager::GetString("TITLE"));
    EXPECT_TRUE(ULanguageManager::HasString("EMPTY"));
    EXPECT_FALSE(ULanguageManager::HasString("no equals sign here"));
    // A missing key reads as empty text just like EMPTY, so only HasString can tell the two apart.
    EXPECT_EQ("", ULanguageManager::GetString("MISSING"));
}

TEST(ULanguageUtil, MapsDeviceLanguagesToCodes) {
    // Chinese keeps its script, pt-BR loses its region, and an unknown tag falls back to zh_Hans.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en"}, {"fi", "fu"}, {"zh-Hant", "zh_Hant"}, {"zh-Hans", "zh_Hans"}, {"xx", "zh_Hans"}, {"pt-BR", "pt"},
    };
    for (auto [tag, code] : cases) EXPECT_EQ(code, ULanguageUtil::SystemLanguageToCode(tag)) << tag;
}

TEST(LZMA, RefusesStreamsTooShortForTheirHeader) {
    // Filled beforehand, so the last check proves that a refused stream leaves the output as it
    // was.
    std::vector<uint8_t> out{1, 2};
    EXPECT_FALSE(LZMA::Decompress(std::vector<uint8_t>{0x5d, 0, 0}, out));
    EXPECT_FALSE(LZMA::Decompress(std::vector<uint8_t>{0x5d, 0, 0, 0x80, 0, 0xff, 0xff}, out));
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), out);
}

TEST(UButton, BlocksAQuickSecondClickOnlyWhenAsked) {
    World world;
    for (bool blocks : {true, false}) {
        auto& button = world.CreateObject("Ok").AddComponent<UButton>();
        // Set to true, this flag turns the blocking on.
        button.canDoubleClick = blocks;
        int clicks = 0;
        button.onClick.Add({&button, [&] { ++clicks; }});
        Input::BeginFrame();
        world.Step(1);  // past any earlier click
        button.Click();
        Input::BeginFrame();
        world.Step(0.2f);
        button.Click();
        EXPECT_EQ(blocks ? 1 : 2, clicks) << blocks;
        Input::BeginFrame();
        world.Step(0.35f);
        // This click comes 0.55 s after the first and 0.35 s after the second, and it counts
        // again. The totals are 1 then 2 with blocking, 2 then 3 without.
        button.Click();
        EXPECT_EQ(blocks ? 2 : 3, clicks) << blocks;
        // Current names the button clicked last, which changes with each pass of the loop.
        EXPECT_EQ(&button, UButton::Current());
    }
}

}  // namespace
}  // namespace mortwake
