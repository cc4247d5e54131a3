// The playtest's driver and script, which the game's own tests and every playtest script rely on.
#include "driver/driver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "driver/content_check.h"
#include "driver/script.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/timers.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"

namespace mortwake {
namespace {

namespace fs = std::filesystem;

/// Writes down, each frame, the game time and the touches and keys it sees.
class Witness : public Component {
public:
    std::vector<std::string> lines;

    // The witness is added after the driver starts and before a frame runs, so lines[i] describes
    // frame i, counted from 0.
    void OnFrame() override {
        // Frame number and time are part of the line, so comparing two runs also compares their
        // clocks, not just their input.
        std::string line = fmt::format("{} {:.4f}", Time::Frame(), Time::Now());
        // A touch is written as t, its id, the phase as the enum's number, then its position:
        // "t2:0@10,20" is touch 2 beginning at 10,20. The tests search for these exact pieces, so
        // a change of format here changes what they must look for.
        for (const Touch& touch : Input::Touches()) {
            line += fmt::format(" t{}:{}@{},{}", touch.id, static_cast<int>(touch.phase), touch.position.x,
                                touch.position.y);
        }
        if (Input::KeyDown(Key::Escape)) line += " escape";
        lines.push_back(line);
    }
};

// Runs a script on a fresh driver and returns what the witness saw. The lines are copied out
// before the driver goes, since the witness lives in the driver's world. A failed start, parse or
// run is only recorded with EXPECT, so the caller still gets the lines gathered so far.
std::vector<std::string> Play(const std::string& text) {
    Driver driver({});
    std::string error;
    EXPECT_TRUE(driver.Start(&error)) << error;
    auto& witness = driver.GetWorld().CreateObject("Witness").AddComponent<Witness>();
    Script script;
    EXPECT_TRUE(script.Parse(text, "test.txt", &error)) << error;
    EXPECT_TRUE(script.Run(driver, &error)) << error;
    return witness.lines;
}

TEST(Driver, InputArrivesInTheNextFrameAndRunsRepeat) {
    // Touch and key steps run no frame themselves; their events wait for the frame that the next
    // wait brings. At 45 frames a second, 0.05 s is 2.25 frames and becomes 3, 0.03 s is 1.35 and
    // becomes 2, and 0.1 s is 4.5 and becomes 5. The finger therefore goes down in frame 3 and
    // lifts in frame 5.
    const std::string text = "wait 0.05\ntouch 2 down 10 20\nkey Escape down\nwait 0.03\ntouch 2 up 15 20\nwait 0.1\n";
    auto first = Play(text);
    // A fatal check, because the lines below index into the vector.
    ASSERT_EQ(first.size(), 3u + 2u + 5u);  // each wait rounds up to whole frames of 1/45 s
    EXPECT_EQ(first[2].find(" t"), std::string::npos);
    EXPECT_NE(first[3].find("t2:0@10,20"), std::string::npos) << first[3];  // began
    EXPECT_NE(first[3].find("escape"), std::string::npos);
    EXPECT_NE(first[4].find("t2:2@10,20"), std::string::npos) << first[4];  // stationary
    EXPECT_NE(first[5].find("t2:3@15,20"), std::string::npos) << first[5];  // ended
    EXPECT_EQ(first[6].find(" t"), std::string::npos);
    // The second run uses a new driver in the same process, so it matches only if starting a
    // driver puts the frame count and game time back to the beginning.
    EXPECT_EQ(Play(text), first);
}

TEST(Driver, SeedAndCalendarAreSetForEveryRun) {
    // Starts a driver with the given seed and takes the first two numbers from the shared
    // generator. The wide range makes it very unlikely that two different seeds agree on both
    // draws by chance.
    auto draws = [](std::optional<std::uint64_t> seed) {
        Driver driver({.seed = seed});
        std::string error;
        EXPECT_TRUE(driver.Start(&error)) << error;
        return std::vector{Random::Shared().Range(0, 1 << 30), Random::Shared().Range(0, 1 << 30)};
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    // With no seed given, a run still repeats: it uses the fixed default instead of something that
    // differs from run to run.
    EXPECT_EQ(draws(std::nullopt), draws(Random::kDefaultSeed));

    Driver driver({});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    DateTime start = *DateTime::Parse(Driver::kStartTime);
    EXPECT_EQ(Clock::Now(), start);
    Script script;
    ASSERT_TRUE(script.Parse("wait 1\nclock +3600\n", "s.txt", &error)) << error;
    ASSERT_TRUE(script.Run(driver, &error)) << error;
    // The calendar moves with the frames, and `clock` moves it without any.
    EXPECT_EQ(driver.Frames(), 45);
    // The frames add 45 steps of 1/45 s, which is 1 s, and the clock step adds 3600 s. The
    // tolerance is there because 1/45 s has no exact decimal or binary form, so the sum can be off
    // by a tiny rounding error.
    EXPECT_NEAR(Clock::Now().TotalSecondsSince(start), 3601, 1e-3);
}

TEST(Driver, TimersMoveWithTheFixedStep) {
    Driver driver({});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    // Stays -1 if the timer never fires, which cannot be mistaken for frame 0.
    std::int64_t firedOn = -1;
    Timers::Current()->Start(100, Action<>::Static([&] { firedOn = Time::Frame(); }));
    // Rounds up to 9 frames, so the run goes well past the frame in which the timer is due.
    driver.Wait(0.2);
    // 100 ms is due within the fifth frame of 22.2 ms; its callback runs before that frame's step.
    EXPECT_EQ(firedOn, 4);
}

TEST(Driver, ShotsAreDrawnOnlyWhenAFolderIsGiven) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path shots = fs::temp_directory_path() / fmt::format("shots-{}", getpid());
    {
        Driver driver({.size = {64, 48}, .shots = shots});
        std::string error;
        ASSERT_TRUE(driver.Start(&error)) << error;
        EXPECT_FALSE(Application::Drawing());
        // Drawing is switched on only while the shot is taken, so the check after it makes sure it
        // was switched off again. The shot costs one frame.
        ASSERT_TRUE(driver.Shot("menu", &error)) << error;
        EXPECT_FALSE(Application::Drawing());
        // A name that climbs out of the shots folder is refused, and no frame is spent on it: the
        // count below is still the 1 of the first shot.
        EXPECT_FALSE(driver.Shot("../outside", &error));
        EXPECT_EQ(driver.Frames(), 1);
    }
    std::ifstream png(shots / "menu.png", std::ios::binary);
    // 24 bytes reach just past the picture's size: 8 of signature, 4 of chunk length, 4 of chunk
    // name, then 4 each for width and height. The array starts zeroed, so a missing file fails the
    // checks instead of comparing stray memory. Both sizes are below 256 and fit in the lowest
    // byte, at 19 and 23.
    char header[24] = {};
    png.read(header, sizeof header);
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    EXPECT_EQ(static_cast<unsigned char>(header[19]), 64u);  // width, big-endian
    EXPECT_EQ(static_cast<unsigned char>(header[23]), 48u);
    fs::remove_all(shots);

    Driver blind({});
    std::string error;
    ASSERT_TRUE(blind.Start(&error));
    EXPECT_TRUE(blind.Shot("menu", &error));
    EXPECT_EQ(blind.Frames(), 1);  // the same frame passes, undrawn, so runs agree with or without shots
}

TEST(Driver, TapsWidgetsThatAPlayerCouldPressAndNoOthers) {
    Driver driver({.size = {1280, 720}});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    World& world = driver.GetWorld();
    SceneObject& menu = world.CreateObject("Menu");
    menu.AddComponent<Placement>();
    menu.AddComponent<Canvas>();
    int plays = 0, covered = 0;
    // Makes an image of the given size, offset from the middle of the 1280x720 screen, whose
    // middle is 640,360. A null counter leaves out the Button, giving a widget that can be seen
    // and can cover others but counts no clicks.
    auto button = [&](std::string name, Vec2 size, Vec2 at, int* clicks) -> SceneObject& {
        SceneObject& object = menu.AddChild(std::move(name));
        object.AddComponent<Placement>().Pin({0.5f, 0.5f}, size, at);
        object.AddComponent<UiImage>();
        // The pointer is captured by value because the parameter is gone once the helper returns;
        // the counter it points to must outlive the clicks.
        if (clicks) object.AddComponent<Button>().onClick.Add(Action<>::Static([clicks] { ++*clicks; }));
        return object;
    };
    // The caption fills the button but has no Button of its own. Tapping it must still count as a
    // press of Play, as it would under a player's finger.
    button("Play", {200, 80}, {0, 0}, &plays).AddChild("Caption").AddComponent<Placement>().Stretch();
    button("Covered", {100, 100}, {-400, 0}, &covered);
    button("Cover", {300, 300}, {-400, 0}, nullptr);  // drawn later, so on top
    button("Hidden", {100, 100}, {400, 0}, nullptr).SetActive(false);
    button("Away", {100, 100}, {2000, 0}, nullptr);
    int seconds = 0;
    button("Twin", {100, 100}, {150, 200}, nullptr).SetActive(false);  // a template: not counted
    button("Twin", {100, 100}, {300, 200}, nullptr);
    // Numbers after # count only the shown twins: the hidden template is skipped, #1 is the one at
    // 300 and #2 is this one, the only twin with a counter.
    button("Twin", {100, 100}, {450, 200}, &seconds).AddChild("Caption").AddComponent<Placement>().Stretch();

    Script script;
    ASSERT_TRUE(script.Parse("wait 0.02\nexpect Menu/Play\ntap Menu/Play/Caption\ntap Menu/Play\n", "s.txt", &error));
    ASSERT_TRUE(script.Run(driver, &error)) << error;
    EXPECT_EQ(plays, 2);
    // One frame for the wait and two for each of the two taps; expect runs none.
    EXPECT_EQ(driver.Frames(), 5);
    // Parsing again replaces the earlier steps; if they were kept, plays would reach 6 rather than
    // 4. The double tap presses Play twice, and both tapif steps pass quietly because their
    // widgets are hidden or absent.
    ASSERT_TRUE(
        script.Parse("doubletap Menu/Play\ntapif Menu/Hidden\ntapif Menu/Nowhere\ntap Menu/Twin#2/Caption\n"
                     "absent Menu/Hidden\n",
                     "s.txt", &error));
    ASSERT_TRUE(script.Run(driver, &error)) << error;
    EXPECT_EQ(plays, 4);
    EXPECT_EQ(seconds, 1);
    // Six more than before: four for the double tap and two for the tap on the twin. The skipped
    // tapif steps and the absent check add none.
    EXPECT_EQ(driver.Frames(), 11);
    // The dump gives the top left corner and the size: 640 - 100 = 540 and 360 - 40 = 320.
    EXPECT_NE(driver.Dump().find("Menu/Play [540,320 200x80]"), std::string::npos) << driver.Dump();

    struct Case {
        const char* step;
        const char* error;
    };
    // Each failure has its own wording, so a script's author can tell a covered widget from a
    // hidden, off-screen or missing one. The last case sets the limit of tapif: it forgives a
    // widget that is not shown, but one that is shown and covered is still an error.
    for (auto [step, expected] : {Case{"tap Menu/Covered",
                                       "s.txt:1: \"Menu/Covered\" cannot be pressed at 240,360: "
                                       "\"Menu/Cover\" is over it"},
                                  Case{"expect Menu/Hidden", "s.txt:1: \"Menu/Hidden\" is there but not shown"},
                                  Case{"tap Menu/Away", "s.txt:1: \"Menu/Away\" is off the screen, at 2640,360"},
                                  Case{"tap Menu/Nowhere", "s.txt:1: no object at \"Menu/Nowhere\""},
                                  Case{"absent Menu/Play", "s.txt:1: \"Menu/Play\" is shown"},
                                  Case{"tap Menu/Twin#3", "s.txt:1: no object at \"Menu/Twin#3\""},
                                  Case{"tap Menu/Twin#0", "s.txt:1: \"Twin#0\" wants a number from 1 after #"},
                                  Case{"tapif Menu/Covered",
                                       "s.txt:1: \"Menu/Covered\" cannot be pressed at 240,360: "
                                       "\"Menu/Cover\" is over it"}}) {
        ASSERT_TRUE(script.Parse(step, "s.txt", &error));
        EXPECT_FALSE(script.Run(driver, &error));
        EXPECT_EQ(error, expected);
    }
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(driver.Frames(), 11);  // a step that fails runs no frame
}

TEST(Script, EveryLineIsCheckedBeforeAnyRuns) {
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
    };
    // No driver exists in this test, so these results come from parsing alone. A value's own words
    // count towards the number a step wants: gun.star takes a row, so with the comparison and the
    // number it needs 3, while coins needs 2. The count is checked before the comparison, which is
    // why "value coins 10" complains of words and "value coins = 10" of the sign.
    for (auto [text, expected] : {
             Case{"# a comment\n\nwait 1\ntouch 0 down 1 2\nkey Space up\nclock +3600\nshot a\ndump\n", ""},
             Case{"wait 1\nfly\n", "s.txt:2: unknown step \"fly\""},
             Case{"wait -1\n", "s.txt:1: wait wants seconds, not \"-1\""},
             Case{"wait\n", "s.txt:1: \"wait\" takes 1 word(s) after it, not 0"},
             Case{"touch 1 press 1 2\n", "s.txt:1: touch wants down, move or up, not \"press\""},
             Case{"touch x down 1 2\n", "s.txt:1: bad touch id \"x\""},
             Case{"touch 1 down 1 y\n", "s.txt:1: bad position 1 y"},
             Case{"key Esc down\n", "s.txt:1: no key is named \"Esc\""},
             Case{"clock 60\n", "s.txt:1: clock wants +SECONDS, not \"60\""},
             Case{"tap \"(singleton) UIManager/Canvas/MainRoot/MainPage/Start\"\n", ""},
             Case{"tap (singleton) UIManager/Canvas\n", "s.txt:1: \"tap\" takes 1 word(s) after it, not 2"},
             Case{"value coins == 10\nvalue gun.part 12001 Bullet >= 1\nnote gun.star 12001\nrestart\n"
                  "value gun.star 12001 changed -1\ntext A/B is \"Buy now\"\ntext A/B has 9\n",
                  ""},
             Case{"value coins 10\n", "s.txt:1: \"value coins\" takes 2 word(s) after it, not 1"},
             Case{"value gun.star == 1\n", "s.txt:1: \"value gun.star\" takes 3 word(s) after it, not 2"},
             Case{"value coins = 10\n", "s.txt:1: value wants one of == != < <= > >= changed, not \"=\""},
             Case{"value coins == ten\n", "s.txt:1: value wants a number, @PATH or =NAME, not \"ten\""},
             Case{"value diamonds changed =wheel.prize\nvalue held == =cards\n", ""},
             Case{"value coins == =luck\n", "s.txt:1: no value is named \"luck\""},
             Case{"value coins == =gun.star\n",
                  "s.txt:1: =NAME wants a value of no words, and \"gun.star\" takes some"},
             Case{"note coins 1\n", "s.txt:1: \"note coins\" takes 0 word(s) after it, not 1"},
             Case{"text A/B equals x\n", "s.txt:1: text wants is or has, not \"equals\""},
             Case{"restart now\n", "s.txt:1: \"restart\" takes 0 word(s) after it, not 1"},
             Case{"set coins 5000\nset count 16001 3\nset stage 2\n", ""},
             Case{"set gun.star 12001 2\n", "s.txt:1: \"gun.star\" cannot be set"},
             Case{"set coins 1.5\n", "s.txt:1: set wants a whole number, not \"1.5\""},
         }) {
        Script script;
        std::string error;
        // Parse must return true exactly where the expected error is empty, and the fresh error
        // string must then stay empty too.
        EXPECT_EQ(script.Parse(text, "s.txt", &error), *expected == '\0') << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(Script, ValuesAndTextsAreComparedAndNameTheLineThatFails) {
    Driver driver({});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    SceneObject& page = driver.GetWorld().CreateObject("Page");
    page.AddComponent<Placement>();
    page.AddComponent<Canvas>();
    SceneObject& price = page.AddChild("Price");
    price.AddComponent<Placement>().Pin({0.5f, 0.5f}, {200, 40}, {0, 0});
    price.AddComponent<Label>().text = "Buy for 900";
    // AddData adds to the balance, so adding the difference brings it to 1200 whatever it was
    // before.
    ConsumeDataSystem::AddData(ConsumeType::Coin, 1200 - ConsumeDataSystem::GetCount(ConsumeType::Coin));

    // Runs the text as a new script on the shared driver and returns the error, or an empty string
    // on success. Balances carry over from call to call, but notes do not, as they belong to the
    // script.
    auto run = [&](const std::string& text) {
        Script script;
        EXPECT_TRUE(script.Parse(text, "s.txt", &error)) << error;
        error.clear();
        bool ran = script.Run(driver, &error);
        return ran ? std::string() : error;
    };
    // @Page/Price takes the number out of the label's text, so the last line compares 1200 with
    // 900.
    EXPECT_EQ(run("value coins == 1200\nvalue coins > 1199\nvalue coins <= 1200\nvalue coins != 0\n"
                  "note coins\nvalue coins changed 0\ntext Page/Price is \"Buy for 900\"\n"
                  "text Page/Price has 900\nvalue gun.part 12001 Bullet >= 0\nvalue coins > @Page/Price\n"),
              "");
    struct Case {
        const char* text;
        const char* error;
    };
    // The first case has a passing step before the failing one, to show that the line named is
    // that of the failure. "changed 0" fails although the run above noted coins, because that note
    // went with its script.
    for (auto [text, expected] : {
             Case{"wait 0\nvalue coins == 1000\n", "s.txt:2: coins is 1200, not == 1000"},
             Case{"value coins < 1200\n", "s.txt:1: coins is 1200, not < 1200"},
             Case{"value coins changed 0\n", "s.txt:1: \"coins\" changed since no note of it"},
             Case{"value gun.star 99999 == 0\n", "s.txt:1: no weapon row 99999"},
             Case{"value gun.part 12001 Stock == 0\n", "s.txt:1: no gun part is named \"Stock\""},
             Case{"value count 12001 == 0\n", "s.txt:1: 12001 is neither a consumable nor debris"},
             Case{"text Page/Price is 900\n", "s.txt:1: \"Page/Price\" shows \"Buy for 900\", which is not \"900\""},
             Case{"text Page/Price has 800\n",
                  "s.txt:1: \"Page/Price\" shows \"Buy for 900\", which does not hold \"800\""},
             Case{"text Page/Gone has 8\n", "s.txt:1: no object at \"Page/Gone\""},
             Case{"text Page has 8\n", "s.txt:1: \"Page\" shows no text"},
             Case{"set count 99001 1\n", "s.txt:1: no debris row 99001"},
             Case{"value battle.gun 0 == 12001\n", "s.txt:1: no battle is being played"},
             Case{"value role.outfit 18001 4 == 0\n", "s.txt:1: outfit slots are 1 head, 2 cloth, 3 bag"},
             Case{"value coins == @Page/Price\n", "s.txt:1: coins is 1200, not == 900"},
             Case{"value coins == @Page\n", "s.txt:1: \"Page\" shows no text"},
             Case{"value coins == =coins\nvalue dna < =coins\n", ""},
             Case{"value dna == =coins\n", "s.txt:1: dna is 0, not == 1200"},
             Case{"value coins == =cards\n", "s.txt:1: no box opening page is shown"},
         }) {
        EXPECT_EQ(run(text), expected) << text;
    }

    // A set value is saved as the game keeps it.
    EXPECT_EQ(run("set coins 700\nvalue coins == 700\n"), "");
    // Loading again checks the balance that was stored; a set that reached only memory would not
    // survive it.
    ConsumeDataSystem::GetData(ConsumeType::Coin)->Load();
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Coin), 700);
    // Back to 1200, the balance that the note below and the comparisons after it count on.
    ConsumeDataSystem::AddData(ConsumeType::Coin, 500);

    // A balance that moves between the note and the check is measured from the note.
    Script script;
    ASSERT_TRUE(script.Parse("note coins\nrestart\nvalue coins changed -300\n", "s.txt", &error)) << error;
    EXPECT_FALSE(script.Run(driver, &error));
    EXPECT_EQ(error, "s.txt:2: restart needs a game that can be started again here");
    int restartedAt = 0;
    script.OnRestart([&](int line) {
        restartedAt = line;
        ConsumeDataSystem::AddData(ConsumeType::Coin, -300);
        return std::string();
    });
    EXPECT_TRUE(script.Run(driver, &error)) << error;
    EXPECT_EQ(restartedAt, 2);
    // The note keeps the balance from when it was taken, not the 900 that is left now.
    EXPECT_EQ(script.Notes().at("coins"), 1200);
    // The game started again goes on after the restart's line, with the notes handed over.
    Script resumed;
    ASSERT_TRUE(resumed.Parse("value coins == 0\nrestart\nvalue coins changed -300\n", "s.txt", &error));
    resumed.SetNote("coins", 1200);
    EXPECT_TRUE(resumed.Run(driver, &error, 2)) << error;
}

TEST(Driver, AGameStartedAgainKeepsTheCalendar) {
    DateTime later = *DateTime::Parse("2026-06-03 08:30:00");
    // Given start ticks take the place of the driver's usual start time, and no frame has run yet,
    // so the clock must match exactly.
    Driver driver({.startTicks = later.Ticks()});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    EXPECT_EQ(Clock::Now(), later);
}

TEST(ContentCheck, NamesEveryFileThatFailsAndSkipsHiddenOnes) {
    fs::path base = fs::temp_directory_path() / fmt::format("content-{}", getpid());
    fs::create_directories(base / "Resources" / "Tables");
    fs::create_directories(base / "Generated");
    // A comment and one trailing comma are accepted by the reader; the doubled comma in the next
    // file is not. Each stream is a temporary that closes at the end of its statement, so the
    // files are complete before the check reads them.
    std::ofstream(base / "Resources" / "Tables" / "Good.json") << "{\"a\": 1, // fine\n}";
    std::ofstream(base / "Resources" / "Tables" / "Broken.json") << "{\"a\": 1,,\n}";
    std::ofstream(base / "Generated" / ".manifest.json") << "not json";
    // A loader that logs an error and still returns what it read.
    struct Lenient {};
    // The loader returns an object for good and bad text alike, so the check cannot go by a null
    // result and has to notice the logged error. An unreadable file counts as empty text, not as
    // bad.
    Resources::RegisterLoader<Lenient>({".lenient"}, [](const ResourceFile& file) {
        if (file.Read().value_or("") == "bad") log::Error("{}: bad, read anyway", file.path);
        return std::make_shared<Lenient>();
    });
    std::ofstream(base / "Resources" / "Tables" / "Fine.lenient") << "good";
    std::ofstream(base / "Resources" / "Tables" / "Grumbling.lenient") << "bad";
    std::ofstream(base / "Generated" / "Notes.xyz") << "?";   // no part of the game reads it
    std::ofstream(base / "Generated" / "Part.glsli") << "?";  // read through the shaders that include it
    // Points the resources at the temporary folder, and must come before the check runs over them.
    Files::SetResourceBase(base);

    ContentCheck check;
    EXPECT_FALSE(check.Run());
    // This folder has none of the game's tables; the check says so for each, apart from the files' errors.
    std::vector<std::string> fileErrors;
    for (const std::string& error : check.Errors()) {
        if (!error.starts_with("DataConfig/XML/")) fileErrors.push_back(error);
    }
    // Fatal, because the three entries are then read by index. Their order matters as well: the
    // errors under Resources are expected before the one under Generated.
    ASSERT_EQ(fileErrors.size(), 3u);
    EXPECT_NE(fileErrors[0].find("Tables/Broken.json"), std::string::npos) << fileErrors[0];
    // The loader returned something for it, but logged an error on the way.
    EXPECT_NE(fileErrors[1].find("Tables/Grumbling.lenient"), std::string::npos) << fileErrors[1];
    EXPECT_NE(fileErrors[2].find("Notes.xyz"), std::string::npos) << fileErrors[2];
    // Seven files were written and five count as checked. The .glsli file is tallied by its
    // extension instead of being reported as an error.
    EXPECT_EQ(check.Checked(), 5);
    EXPECT_EQ(check.Unclaimed().at(".glsli"), 1);
    fs::remove_all(base);
}

}  // namespace
}  // namespace mortwake
