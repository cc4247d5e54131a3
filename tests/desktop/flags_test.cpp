/*
 * Passes made-up command lines to Flags::Parse and checks both the flags it returns and the exit
 * code it sets. A line that ends the program gives no flags, and the exit code then tells a
 * request for help, 0, from a mistake, 2.
 */
#include "desktop/flags.h"

#include <gtest/gtest.h>

#include <vector>

namespace mortwake {
namespace {

// Puts a program name in front, as a real command line has one, so the tests list only the
// switches. The vector is taken by value because it is changed here.
std::optional<Flags> Parse(std::vector<const char*> args, int& exitCode) {
    args.insert(args.begin(), "mortwake");
    return Flags::Parse(static_cast<int>(args.size()), args.data(), exitCode);
}

TEST(Flags, EverySwitchIsOffByDefault) {
    int exitCode = -1;
    auto flags = Parse({}, exitCode);
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->saveDir.empty());
    EXPECT_FALSE(flags->window);
    EXPECT_FALSE(flags->seed);
    EXPECT_FALSE(flags->test || flags->skipIntro || flags->unlockAll || flags->noTutorial || flags->showScore);
    EXPECT_TRUE(flags->page.empty());
}

TEST(Flags, ReadsTheStartSwitches) {
    int exitCode = -1;
    auto flags = Parse(
        {"--test", "--skip-intro", "--unlock-all", "--no-tutorial", "--show-score", "--page", "StorePage"}, exitCode);
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->test && flags->skipIntro && flags->unlockAll && flags->noTutorial && flags->showScore);
    EXPECT_EQ("StorePage", flags->page);
}

TEST(Flags, ReadsTheSaveFolderWindowAndSeed) {
    int exitCode = -1;
    auto flags = Parse({"--save-dir", "/tmp/x", "--window", "800x600", "--seed", "42"}, exitCode);
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->saveDir, "/tmp/x");
    EXPECT_EQ(flags->window, Vec2i(800, 600));
    EXPECT_EQ(flags->seed, 42u);
}

TEST(Flags, HelpAndBadFlagsEndTheProgram) {
    struct Case {
        std::vector<const char*> args;
        int exitCode;
    };
    for (const auto& [args, expected] :
         {Case{{"--help"}, 0}, Case{{"--bogus"}, 2}, Case{{"--window", "800"}, 2}, Case{{"--window", "0x600"}, 2},
          Case{{"--window", "8x6x"}, 2}, Case{{"--seed", "many"}, 2}, Case{{"--seed"}, 2}}) {
        // Neither 0 nor 2, so a Parse that fails without setting the code is caught.
        int exitCode = -1;
        EXPECT_FALSE(Parse(args, exitCode)) << args[0];
        EXPECT_EQ(exitCode, expected) << args[0];
    }
}

}  // namespace
}  // namespace mortwake
