/*
 * Checks how Resources turns a path without an extension into a shared asset, using a folder tree
 * that the fixture builds in the temporary directory for each test. The fixture points Files at
 * that tree and registers a loader that makes a Note from a .txt file, so the text that comes back
 * shows which file was used. The base folder and the cache are reached through static calls and
 * outlast a test, which is why the fixture sets the one and clears the other before a test starts.
 * Later tests cover background loads, routines that wait for them, and records that name a
 * resource by path.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/scene/resource_read_context.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {
namespace fs = std::filesystem;

/// A resource type for the tests: the text of a file, and the part asked for.
struct Note {
    std::string text, part;
};

/// Resource folders of its own: base/Resources, base/Generated and, beside them, a folder outside both.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        base = fs::temp_directory_path() / ("mortwake-resources-" + std::to_string(getpid()));
        fs::remove_all(base);
        // The same name in both roots with different text, so that a load shows which root wins.
        Write("Resources/Notes/a.txt", "resources a");
        Write("Generated/Notes/a.txt", "generated a");
        Write("Generated/Notes/b.txt", "generated b");
        Write("Resources/Notes/Gun (1).v2.txt", "a name with parentheses and a point");
        Write("Resources/Notes/c.other", "not a note");
        Write("Outside/secret.txt", "secret");
        // A link that sits inside Resources but leads out of it.
        fs::create_directory_symlink(base / "Outside", base / "Resources/Link");
        Files::SetResourceBase(base);
        Resources::ClearCache();
        Resources::RegisterLoader<Note>({".txt"}, [](const ResourceFile& file) -> Asset<Note> {
            // Unreadable files and the text "broken" both give null, which lets a test cause a
            // failed load just by writing a file.
            auto text = file.Read();
            if (!text || *text == "broken") return nullptr;
            return std::make_shared<Note>(Note{*text, file.part});
        });
    }
    ~ResourcesTest() override {
        Resources::ClearCache();
        fs::remove_all(base);
    }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when this returns.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((base / relative).parent_path());
        std::ofstream(base / relative) << text;
    }

    fs::path base;
    World world;
};

TEST_F(ResourcesTest, FindsInResourcesThenGenerated) {
    struct Case {
        std::string path;
        std::string text;  // Empty: nothing.
    };
    // "Notes/c" finds nothing because c.other has an extension without a loader. In "Gun (1).v2"
    // the ".v2" belongs to the name: the file is "Gun (1).v2.txt".
    for (const Case& c : {Case{"Notes/a", "resources a"}, Case{"Notes/b", "generated b"}, Case{"Notes/c", ""},
                          Case{"Notes/missing", ""}, Case{"Notes/Gun (1).v2", "a name with parentheses and a point"}}) {
        Asset<Note> note = Resources::Load<Note>(c.path);
        EXPECT_EQ(note ? note->text : "", c.text) << c.path;
    }
    // What follows '#' is not part of the file name; it reaches the loader as `file.part`.
    EXPECT_EQ(Resources::Load<Note>("Notes/a#Intro")->part, "Intro");
    // "Notes/a" is listed once although both roots have it, and capitals sort before small
    // letters.
    EXPECT_EQ(Resources::ListFolder<Note>("Notes"),
              (std::vector<std::string>{"Notes/Gun (1).v2", "Notes/a", "Notes/b"}));
}

// Outside/secret.txt exists and has an extension the loader takes, so a path that did get out
// would give a Note and not null.
TEST_F(ResourcesTest, NoPathLeavesTheRoots) {
    for (const char* path : {"../Outside/secret", "Notes/../../Outside/secret", "/tmp/secret", "Link/secret",
                             "Notes\\..\\..\\Outside\\secret", ""}) {
        EXPECT_EQ(Resources::Load<Note>(path), nullptr) << path;
    }
    EXPECT_TRUE(Resources::ListFolder<Note>("..").empty());
    EXPECT_TRUE(Resources::ListFolder<Note>("Link").empty());
}

TEST_F(ResourcesTest, LoadsAreSharedWhileInUseAndFailuresGiveNothing) {
    Asset<Note> first = Resources::Load<Note>("Notes/a");
    // Compares pointers, not text: `first` keeps the asset in use, so the second load must return
    // the same object.
    EXPECT_EQ(Resources::Load<Note>("Notes/a"), first);
    Write("Resources/Notes/bad.txt", "broken");
    EXPECT_EQ(Resources::Load<Note>("Notes/bad"), nullptr);
    // CheckFile takes the extension as well, unlike Load.
    EXPECT_FALSE(Resources::CheckFile("Notes/bad.txt"));
    EXPECT_TRUE(Resources::CheckFile("Notes/a.txt"));
    EXPECT_FALSE(Resources::CheckFile("Notes/c.other"));
}

/// A second resource type that shares the extension of Note inside one folder.
struct Memo {
    std::string text;
};

TEST_F(ResourcesTest, AFolderTellsWhichLoaderClaimsASharedExtension) {
    // This loader refuses everything, while Note's accepts any text but "broken", so the result of
    // CheckFile tells which of the two was chosen.
    Resources::RegisterLoader<Memo>({".txt"}, [](const ResourceFile&) -> Asset<Memo> { return nullptr; }, {"Memos"});
    Write("Resources/Memos/m.txt", "a memo, which this loader refuses");
    // "Memosx" begins with "Memos" but is another folder: the match must be on whole folder names.
    Write("Resources/Memosx/n.txt", "a note");
    EXPECT_TRUE(Resources::Claims("Memos/m.txt"));
    EXPECT_FALSE(Resources::CheckFile("Memos/m.txt")) << "checked as a Memo";
    EXPECT_TRUE(Resources::CheckFile("Memosx/n.txt")) << "checked as a Note";
    EXPECT_FALSE(Resources::Claims("Notes/c.other"));
}

TEST_F(ResourcesTest, BackgroundLoadsFinishOnAFixedFrame) {
    auto request = Resources::LoadInBackground<Note>("Notes/b");
    std::vector<bool> done;
    for (int frame = 0; frame < ResourceRequest::kFrames + 1; ++frame) {
        // Read before each step, so the expected list means not done after 0 and 1 steps and done
        // after 2; it also holds only if kFrames is 2.
        done.push_back(request->IsDone());
        world.Step(0.02f);
    }
    EXPECT_EQ(done, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(request->Get<Note>()->text, "generated b");
    EXPECT_EQ(request->Progress(), 1.0f);

    auto missing = Resources::LoadInBackground<Note>("Notes/missing");
    for (int frame = 0; frame < ResourceRequest::kFrames; ++frame) world.Step(0.02f);
    // A load that finds nothing still finishes; otherwise a routine waiting for it would never go
    // on.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Get<Note>(), nullptr);
}

/// Waits in a routine for a background load.
struct Waiter : Component {
    std::string seen;
    Routine Wait() {
        auto request = Resources::LoadInBackground<Note>("Notes/a");
        // `request` lives in the coroutine's frame, so it stays alive during the wait, which is
        // given only a reference.
        co_await WaitFor(*request);
        seen = request->Get<Note>()->text;
    }
};

TEST_F(ResourcesTest, ARoutineCanWaitForABackgroundLoad) {
    Waiter& waiter = world.CreateObject("W").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait());
    // The load began inside StartRoutine, which runs up to the wait, so this is the first of its
    // two frames.
    world.Step(0.02f);
    EXPECT_EQ(waiter.seen, "");
    world.Step(0.02f);
    EXPECT_EQ(waiter.seen, "resources a");
}

TEST_F(ResourcesTest, AStandAloneRecordLoadsTheResourcesItNames) {
    // A level record outside any template names its sounds by path: they load, and a wrong name is reported.
    ResourceReadContext context("level");
    std::shared_ptr<Note> note;
    EXPECT_TRUE(CodecOf<std::shared_ptr<Note>>::Read(Json("Notes/b"), note, context));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "generated b");
    EXPECT_TRUE(context.Errors().empty());
    std::shared_ptr<Note> missing;
    // Uses the same context as the successful read, so the single error counted below comes from
    // this path alone.
    EXPECT_FALSE(CodecOf<std::shared_ptr<Note>>::Read(Json("Notes/none"), missing, context));
    EXPECT_FALSE(missing);
    EXPECT_EQ(context.Errors().size(), 1u);
}

}  // namespace
}  // namespace mortwake
