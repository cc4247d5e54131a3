/*
 * Checks where the game's folders lie and how files are read, replaced and joined to a root. Each
 * test gets a fresh temporary folder, but the environment variables, the save folder and the
 * resource base are process-wide, so inside a test the defaults must be checked before the setters
 * override them.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace mortwake {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's in place, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(FilesTest, TheSaveFolderFollowsXdgUnlessSet) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Files::DefaultSaveFolder(), fs::path("/data/mortwake"));
    // The XDG rules accept only absolute paths here, so the folder falls back to the one under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(Files::DefaultSaveFolder(), fs::path("/home/player/.local/share/mortwake"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::SaveFolder(), fs::path("/home/player/.local/share/mortwake"));
    Files::SetSaveFolder(root_ / "saves");
    EXPECT_EQ(Files::SaveFolder(), root_ / "saves");
}

TEST_F(FilesTest, ResourcesAreFoundBesideTheProgramOrOneUp) {
    EXPECT_TRUE(fs::exists(Files::ProgramFolder() / "engine_tests"));
    // The build keeps programs in bin/ and links Resources beside that folder.
    auto roots = Files::ResourceRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], Files::ProgramFolder().parent_path() / "Resources");
    EXPECT_EQ(roots[1], Files::ProgramFolder().parent_path() / "Generated");
    Files::SetResourceBase(root_);
    EXPECT_EQ(Files::ResourceRoots()[0], root_ / "Resources");
}

TEST_F(FilesTest, ReplaceSwapsTheWholeFileAndLeavesNoTemporary) {
    fs::path file = root_ / "save.json";
    ASSERT_TRUE(Files::Replace(file, "first"));
    // The length is spelled out because the text holds a zero byte; without it the string would
    // end after "se".
    ASSERT_TRUE(Files::Replace(file, std::string("se\0cond", 7)));
    EXPECT_EQ(Files::Read(file), std::string("se\0cond", 7));
    // One entry means that only save.json itself remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);

    std::string error;
    EXPECT_FALSE(Files::Read(root_ / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(Files::Replace(root_ / "no" / "folder", "x", &error));
    EXPECT_TRUE(Files::Read(file));  // the old file is untouched by a failed replace elsewhere
}

TEST_F(FilesTest, SafeJoinKeepsEveryPathInsideItsRoot) {
    fs::create_directories(root_ / "Saves" / "Slot");
    // The link makes "Saves/out/passwd" lead to /etc although the text has no ".." in it, so a
    // check of the text alone would let it through.
    fs::create_directory_symlink("/etc", root_ / "Saves" / "out");
    struct Case {
        std::string_view relative;
        bool allowed;
    };
    // Climbing is allowed while the path stays inside: "Saves/../Saves/a" returns to the root and
    // goes down again, while "Saves/../../x" ends one folder above it.
    for (auto [relative, allowed] :
         {Case{"Saves/Slot/a.json", true}, Case{"Saves/../Saves/a", true}, Case{"new/file", true}, Case{"", true},
          Case{"..", false}, Case{"Saves/../../x", false}, Case{"/etc/passwd", false}, Case{"Saves/out/passwd", false},
          Case{std::string_view("a\0b", 3), false}}) {
        auto joined = Files::SafeJoin(root_, relative);
        EXPECT_EQ(joined.has_value(), allowed) << relative;
    }
    EXPECT_EQ(Files::SafeJoin(root_, "Saves/Slot/a.json"), root_ / "Saves/Slot/a.json");
}

}  // namespace
}  // namespace mortwake
