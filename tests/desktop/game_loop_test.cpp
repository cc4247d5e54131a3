/*
 * Runs the desktop game loop by hand against a real preferences store in a temporary folder. Each
 * test builds its own world and passes it to the loop with the fixture's store. The first test
 * drives single frames and checks what one frame does to components, due timers and pending
 * writes. The second asks to quit before entering Run, so the call returns, and then reads the
 * store back from disk.
 */
#include "desktop/game_loop.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/timers.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

namespace fs = std::filesystem;

/// Writes into the store in OnFrame and notes what input it saw.
class Shopper : public Component {
public:
    int frames = 0;
    bool sawEscape = false;

    void OnFrame() override {
        ++frames;
        if (Input::KeyDown(Key::Escape)) sawEscape = true;
        Preferences::Current()->SetInt("frames", frames);
    }
};

class GameLoopTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // afterwards the string holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "loop-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        preferences_ = Preferences::Open(folder_);
        ASSERT_TRUE(preferences_);
    }
    void TearDown() override {
        // The store is released before its folder is deleted from under it.
        preferences_.reset();
        fs::remove_all(folder_);
    }

    fs::path folder_;
    std::unique_ptr<Preferences> preferences_;
};

TEST_F(GameLoopTest, EachFrameRunsOneTimerCallbackEvenWhilePausedAndCommitsTheStore) {
    World world;
    Timers timers(Timers::Mode::Manual);
    auto& shopper = world.CreateObject("Shop").AddComponent<Shopper>();
    int callbacks = 0;
    // Three timers with no delay fall due together, so the frames below must spread them out: one
    // after the first frame, three after the fourth.
    for (int i = 0; i < 3; ++i) timers.Start(0, Action<>::Static([&] { ++callbacks; }));
    timers.Advance(0);
    GameLoop loop(world, nullptr, preferences_.get(), &timers);

    // The scale is static state shared with other tests, which is why the end of this block puts
    // it back to 1.
    Time::SetScale(0);
    loop.Frame(0.02f);
    EXPECT_EQ(shopper.frames, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(preferences_->PendingCount(), 0u);  // the frame's writes were committed at its end
    // Two callbacks remain for these three frames, so the last finds none and the count rests at
    // 3, while the component's frames rise from 1 to 4.
    loop.Frame(0.02f);
    loop.Frame(0.02f);
    loop.Frame(0.02f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(shopper.frames, 4);
    Time::SetScale(1);

    Input::BeginFrame();
    // The key goes in before the frame runs, so the loop must not drop waiting input before
    // components read it.
    Input::InjectKey(Key::Escape, true);
    loop.Frame(0.02f);
    EXPECT_TRUE(shopper.sawEscape);
    EXPECT_EQ(Preferences::Current()->GetInt("frames"), 5);
}

TEST_F(GameLoopTest, QuitEndsTheLoopAfterTheExitHookAndALastSave) {
    World world;
    GameLoop loop(world, nullptr, preferences_.get(), nullptr);
    bool hooked = false;
    Application::Exiting().Add(Action<>::Static([&] {
        // The hook writes during the exit, so finding nothing pending after Run shows that the
        // save came after the hook.
        hooked = true;
        Preferences::Current()->SetText("farewell", "saved");
    }));
    EXPECT_FALSE(loop.Ending());
    Application::Quit();
    EXPECT_TRUE(loop.Ending());
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_TRUE(hooked);
    EXPECT_EQ(preferences_->PendingCount(), 0u);
    // Closing the store first makes the next Open read the text from the folder, not from memory.
    preferences_.reset();
    EXPECT_EQ(Preferences::Open(folder_)->GetText("farewell"), "saved");
}

}  // namespace
}  // namespace mortwake
