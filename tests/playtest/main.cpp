// The playtest: runs the real game without a window, driven by input, and ends with one line of JSON.
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/game_page.h"
#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "chapter_runs.h"
#include "data/data_encryption_manager.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "desktop/flags.h"
#include "driver/battle_loop.h"
#include "driver/bench.h"
#include "driver/content_check.h"
#include "driver/driver.h"
#include "driver/journey.h"
#include "driver/monkey.h"
#include "driver/page_tour.h"
#include "driver/script.h"
#include "driver/stage_bot.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "stage/fighting_data_manager.h"

using namespace mortwake;

namespace {

/// Prints the verdict as the last line and gives the exit code that agrees with it.
int Finish(Json result) {
    // Faults counted elsewhere (by the runs a run started) are added to this process's own.
    const int faults = fault::Count() + static_cast<int>(result["faults"].AsInt());
    bool ok = result["ok"].AsBool() && faults == 0;
    result.Set("ok", ok);
    result.Set("faults", faults);
    std::fflush(stderr);
    std::puts(result.Dump().c_str());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

Json Failure(std::string error) {
    Json result = Json::MakeObject();
    result.Set("ok", false);
    result.Set("error", std::move(error));
    return result;
}

/// A run that goes further on than the stages it has reached meets each stage as a player who has won every story
/// stage before it once: those not yet passed are passed and their first-clear coins and DNA credited, as a
/// battle's settlement pays them (the diamonds of a stage's row are paid only for its stars, which nobody is given
/// here). A side mode's stage needs the first story stage of chapter 2 reached, where the side modes open. The
/// start has opened every stage, which leads into the menu rather than the first battle.
void WinEarlierStages(Driver& driver, int stageId) {
    auto inMenu = [] {
        UIManager* pages = UIManager::Instance();
        GamePage* main = pages ? pages->GetPage("MainPage", false) : nullptr;
        return main && main->IsShown();
    };
    StageData* wanted = StageDataSystem::GetData(stageId);
    if (wanted && !wanted->IsStory()) wanted = StageDataSystem::GetStoryData(2, 1);
    const int reached = PlayerDataSystem::Player().passStageID;
    if (!wanted || wanted->id <= reached) return;
    constexpr double kMenuSeconds = 60;
    for (double waited = 0; waited < kMenuSeconds && !inMenu(); waited += 0.5) driver.Wait(0.5);
    for (StageData* stage : StageDataSystem::GetStoryData()) {
        if (stage->id >= wanted->id || stage->id < reached) continue;
        for (size_t i = 0; i < stage->rewardType.size() && i < stage->rewardNum.size(); ++i) {
            const int type = stage->rewardType.at(i);
            if (type == FightingDataManager::kCoinId)
                ConsumeDataSystem::AddData(ConsumeType::Coin, stage->rewardNum.at(i));
            if (type == FightingDataManager::kDnaId)
                ConsumeDataSystem::AddData(ConsumeType::DNA, stage->rewardNum.at(i));
        }
    }
    StageDataSystem::PassToMission(wanted->id);
}

/// A daily reward stage asked for is made today's, as a day that drew it would have it.
void MakeTodaysRewardStage(StageData& stage) {
    if (stage.stagePlayType != StagePlayType::Reward || StageDataSystem::rewardStageID == stage.id) return;
    stage.UnlockThis();
    StageDataSystem::rewardStageID = stage.id;
    DataEncryptionManager::SetInt(StageDataSystem::kRewardStageKey, stage.id);
}

/// Plays the stages in order, printing a line for each, and ends with the counts; any loss, fault or stall fails.
/// "all" plays the road one chapter to a run, `jobs` runs at once, each run given `runFlags`.
int PlayStages(DriverOptions options, const std::vector<std::string>& ids, StageBot::Options botOptions,
               double shotEvery, int jobs, const std::vector<std::string>& runFlags) {
    options.startGame = true;
    if (ids.size() == 1 && ids.front() == "all") {
        if (!options.saveDir.empty()) return Finish(Failure("--save-dir keeps one run's save: name the stages"));
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) return Finish(Failure("cannot find this program: " + error.message()));
        return Finish(ChapterRuns::Run(self.string(), runFlags, jobs));
    }
    std::vector<int> stages;
    for (const std::string& id : ids) {
        char* end = nullptr;
        long number = std::strtol(id.c_str(), &end, 10);
        if (id.empty() || *end != '\0' || number <= 0) return Finish(Failure("not a stage id: \"" + id + "\""));
        stages.push_back(static_cast<int>(number));
    }
    if (stages.empty()) return Finish(Failure("no stage to play"));
    // A fresh save goes into the first stage by itself; to start further on, every stage is open from the start.
    std::vector<int> playable = StageBot::PlayableStages();
    if (playable.empty() || stages.front() != playable.front()) UIStart::SetSwitches({.unlockAll = true});
    Driver driver(options);
    std::string error;
    if (!driver.Start(&error)) return Finish(Failure(error));
    if (!options.shots.empty()) botOptions.shotSeconds = shotEvery;
    StageBot bot(driver, botOptions);
    const bool fresh = !playable.empty() && stages.front() == playable.front();
    std::vector<StageResult> results;
    for (int id : stages) {
        // A stage further on than the last one won is locked on the map, as it would be for a player.
        if (!fresh || !results.empty()) WinEarlierStages(driver, id);
        if (StageData* stage = StageDataSystem::GetData(id)) MakeTodaysRewardStage(*stage);
        results.push_back(bot.Play(id));
        std::puts(results.back().Line().Dump().c_str());
        std::fflush(stdout);
        if (!results.back().won) break;  // the stages after it are not reached
    }
    return Finish(StageBot::Summary(results));
}

/// Plays the story in order from a fresh save, earning and spending as a player does, and ends with the counts.
int PlayJourney(DriverOptions options, Journey::Options journeyOptions, double shotEvery) {
    options.startGame = true;
    if (!options.shots.empty()) journeyOptions.bot.shotSeconds = shotEvery;
    Driver driver(options);
    std::string error;
    if (!driver.Start(&error)) return Finish(Failure(error));
    Journey journey(driver, journeyOptions);
    return Finish(journey.Run());
}

/// Where a run of the monkey stands, handed on when the game quits and is started again.
struct MonkeyRun {
    std::string save = "fresh";
    int lateStages = 3;
    std::int64_t framesBefore = 0;  ///< Played by the runs before this one.
    int restarts = 0;
    bool ownsSaveDir = false;  ///< The folder is the monkey's own, removed at the end.
};

/// Starts the program again on the same save, as a player starts the game again after leaving it, to play the
/// frames left. Returns only when that fails.
void RestartMonkey(const DriverOptions& options, const Monkey::Options& monkeyOptions, const MonkeyRun& run,
                   std::int64_t framesLeft, const std::string& size) {
    std::vector<std::string> words{"playtest",        "monkey",
                                   "--frames",        std::to_string(framesLeft),
                                   "--seed",          std::to_string(monkeyOptions.seed),
                                   "--stuck",         std::to_string(monkeyOptions.stuckSeconds),
                                   "--save",          run.save,
                                   "--save-dir",      options.saveDir.string(),
                                   "--size",          size,
                                   "--publisher",     options.publisher,
                                   "--frames-before", std::to_string(run.framesBefore),
                                   "--restarts",      std::to_string(run.restarts + 1),
                                   "--resumed"};
    if (run.ownsSaveDir) words.push_back("--owns-save-dir");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    execv("/proc/self/exe", argv.data());
    std::perror("monkey: cannot start the game again");
}

/// Plays the game by chance for the frames asked, from a fresh save or from one a few won stages into the game.
/// When the game quits (its exit dialog), it is started again on the same save for the frames left.
int PlayMonkey(DriverOptions options, Monkey::Options monkeyOptions, MonkeyRun run, bool resumed,
               const std::string& size) {
    options.startGame = true;
    if (options.saveDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "monkey-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Finish(Failure("cannot make a temporary save folder"));
        options.saveDir = pattern;
        run.ownsSaveDir = true;
    }
    auto cleanUp = [&] {
        std::error_code ignored;
        if (run.ownsSaveDir) std::filesystem::remove_all(options.saveDir, ignored);
    };
    std::fprintf(stderr, "monkey: seed %llu, %lld frames, %s save, %d restarts before\n",
                 static_cast<unsigned long long>(monkeyOptions.seed), static_cast<long long>(monkeyOptions.frames),
                 run.save.c_str(), run.restarts);
    Monkey::ReportCrashes();
    // The late save is the same for every seed: the stage bot wins it with the game's usual random numbers.
    options.seed = run.save == "late" && !resumed ? std::nullopt : std::optional(monkeyOptions.seed);
    Json result = Json::MakeObject();
    bool quit = false;
    std::int64_t framesLeft = 0;
    {
        Driver driver(options);
        std::string error;
        if (!driver.Start(&error)) return cleanUp(), Finish(Failure(error));
        if (run.save == "late" && !resumed) {
            StageBot bot(driver, {});
            std::vector<int> stages = StageBot::PlayableStages();
            for (int i = 0; i < run.lateStages && i < static_cast<int>(stages.size()); ++i) {
                StageResult played = bot.Play(stages.at(i));
                if (!played.won) return cleanUp(), Finish(Failure("the late save was not made: " + played.problem));
            }
            Random::Shared().Seed(monkeyOptions.seed);
            monkeyOptions.frames += driver.Frames();
            run.framesBefore -= driver.Frames();
        }
        // Each run after a restart plays on with other choices, or it would quit at the same step again.
        Monkey::Options thisRun = monkeyOptions;
        thisRun.seed = monkeyOptions.seed + static_cast<std::uint64_t>(run.restarts) * 0x9e3779b97f4a7c15ull;
        Monkey monkey(driver, thisRun);
        Monkey::Outcome outcome = monkey.Run();
        if (!outcome.ok) {
            std::fprintf(stderr, "monkey: %s (seed %llu, frame %lld); its last steps:\n", outcome.problem.c_str(),
                         static_cast<unsigned long long>(monkeyOptions.seed),
                         static_cast<long long>(run.framesBefore + outcome.frames));
            for (const std::string& step : outcome.lastSteps) std::fprintf(stderr, "  %s\n", step.c_str());
            std::fprintf(stderr, "monkey: the screen then:\n%s", outcome.screen.c_str());
            std::string ignored;
            driver.Shot("monkey_failed", &ignored);
        }
        quit = outcome.ok && outcome.quit;
        framesLeft = monkeyOptions.frames - outcome.frames;
        run.framesBefore += outcome.frames;
        result = outcome.Line();
        if (quit) Application::Exiting().Invoke();
    }
    if (quit && framesLeft > 0) RestartMonkey(options, monkeyOptions, run, framesLeft, size);
    cleanUp();
    result.Set("frames", run.framesBefore);
    result.Set("restarts", run.restarts);
    result.Set("seed", static_cast<std::int64_t>(monkeyOptions.seed));
    result.Set("save", run.save);
    return Finish(std::move(result));
}

/// Battles in a row from a fresh save, failing when memory or the live objects climb across them.
int PlayBattles(DriverOptions options, int battles) {
    options.startGame = true;
    Monkey::ReportCrashes();
    Driver driver(options);
    std::string error;
    if (!driver.Start(&error)) return Finish(Failure(error));
    BattleLoop loop(driver);
    std::string problem;
    bool flat = loop.Run(battles, problem);
    if (!flat) std::fprintf(stderr, "monkey: %s\n", problem.c_str());
    Json result = loop.Line();
    result.Set("ok", flat);
    if (!flat) result.Set("problem", problem);
    return Finish(std::move(result));
}

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    CLI::App app(
        "Plays the real game without a window, through input only. The last line printed is one JSON "
        "object with \"ok\" and \"faults\"; the exit code agrees.",
        "playtest");
    app.require_subcommand(1);
    DriverOptions options;
    std::string size = "1280x720";
    std::string saveDir, shots;
    std::uint64_t seed = 0;
    auto addGameFlags = [&](CLI::App* verb) {
        verb->add_option("--seed", seed, "Seed of the game's random numbers")->type_name("N");
        verb->add_option("--save-dir", saveDir, "Save folder (default: a fresh temporary one)")->type_name("DIR");
        verb->add_option("--size", size, "Screen size in pixels (default: 1280x720)")->type_name("WxH");
        verb->add_option("--shots", shots, "Folder for the PNG of each shot step (default: no drawing)")
            ->type_name("DIR");
        verb->add_option("--publisher", options.publisher,
                         "Publisher services: local (our stand-ins, the default), editor (fixed answers) or none")
            ->check(CLI::IsMember({"local", "editor", "none"}));
    };
    std::string scriptFile;
    CLI::App* script =
        app.add_subcommand("script", "Runs a script, one step a line; a word in double quotes may hold spaces");
    script->add_option("FILE", scriptFile, "The script")->required();
    addGameFlags(script);
    // How a script's `restart` hands over to the game started again: where to go on, at what time, and whether
    // the save folder is a temporary one to remove at the end.
    int resumeAfter = 0;
    std::int64_t startTicks = 0;
    bool removeSaveDir = false;
    std::vector<std::string> notes;  // "NAME WORDS=VALUE"
    script->add_option("--resume-after", resumeAfter)->group("");
    script->add_option("--start-ticks", startTicks)->group("");
    script->add_flag("--remove-save-dir", removeSaveDir)->group("");
    script->add_option("--note", notes)->group("");
    CLI::App* content = app.add_subcommand("content", "Loads and checks every resource");
    addGameFlags(content);
    int language = 1;
    CLI::App* pages = app.add_subcommand("pages", "Opens every page and pop-up, photographs and checks each");
    pages->add_option("--language", language, "0 simplified Chinese, 1 English (default), 2 traditional Chinese")
        ->check(CLI::Range(0, 2))
        ->type_name("N");
    addGameFlags(pages);
    std::vector<std::string> stageIds;
    StageBot::Options botOptions;
    double shotEvery = 5;
    CLI::App* stage = app.add_subcommand(
        "stage", "Plays story stages from a fresh start by touch, one JSON line each, then the counts");
    stage->add_option("ID", stageIds, "Stage ids of the stage table, in play order, or \"all\"")->required();
    stage->add_option("--stall", botOptions.stallSeconds, "Seconds without change that count as a stall (40)")
        ->type_name("S");
    stage->add_option("--shot-every", shotEvery, "Seconds of the run between pictures with --shots (5)")
        ->type_name("S");
    int jobs = ChapterRuns::DefaultJobs();
    stage
        ->add_option("--jobs", jobs,
                     "With \"all\": chapters played at once, each in a run of its own from a save in which every "
                     "earlier stage is won (default: half the cores)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    addGameFlags(stage);
    Journey::Options journeyOptions;
    CLI::App* journey = app.add_subcommand(
        "journey",
        "Plays the story in order from a fresh save by touch, earning, buying and upgrading as a player does; a "
        "JSON line a battle, then the counts");
    journey->add_option("--stages", journeyOptions.stages, "Story stages to win, from the first (20)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    journey->add_option("--losses", journeyOptions.losses, "Losses in a row on one stage that end the journey (6)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    journey
        ->add_option("--replays", journeyOptions.replays,
                     "Replays in a row of a won stage, to earn what the next one asks, that end the journey (20)")
        ->check(CLI::NonNegativeNumber)
        ->type_name("N");
    journey->add_option("--stall", journeyOptions.bot.stallSeconds, "Seconds without change that count as a stall (40)")
        ->type_name("S");
    journey->add_option("--shot-every", shotEvery, "Seconds of the run between pictures with --shots (5)")
        ->type_name("S");
    addGameFlags(journey);
    Bench::Options benchOptions;
    std::string benchPart;
    std::int64_t startedNs = 0;
    CLI::App* bench = app.add_subcommand(
        "bench", "Times a fight in a street stage (the load, frames without and with drawing) and prints the figures");
    bench->add_option("--frames", benchOptions.frames, "Timed frames of each measure (450)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    bench->add_option("--warmup", benchOptions.warmup, "Frames played before each measure (90)")
        ->check(CLI::NonNegativeNumber)
        ->type_name("N");
    bench->add_option("--stage", benchOptions.stageId, "Stage id of the fight (default: chapter 1's second)")
        ->type_name("ID");
    // The parts are run by the bench itself, each in a process of its own.
    bench->add_option("--part", benchPart)->check(CLI::IsMember({"load", "sim", "draw"}))->group("");
    bench->add_option("--started-ns", startedNs)->group("");
    bench->add_option("--seed", seed, "Seed of the game's random numbers")->type_name("N");
    bench->add_option("--size", size, "Screen size in pixels (default: 1280x720)")->type_name("WxH");
    bench->add_option("--shots", shots, "Folder for a picture of the timed fight (default: none)")->type_name("DIR");
    Monkey::Options monkeyOptions;
    MonkeyRun monkeyRun;
    bool monkeyResumed = false;
    CLI::App* monkey = app.add_subcommand(
        "monkey", "Plays by chance (taps, drags, keys, Back, clock jumps) and fails on a fault, a debt or a dead end");
    monkey->add_option("--frames", monkeyOptions.frames, "Frames to play (4500)")->type_name("N");
    monkey->add_option("--save", monkeyRun.save, "fresh (the default) or late: the first stages won by the stage bot")
        ->check(CLI::IsMember({"fresh", "late"}));
    int battles = 0;
    monkey
        ->add_option("--battles", battles,
                     "Instead of random input: win the first stage this many times in a row and fail when memory "
                     "or the live objects grow")
        ->type_name("N");
    monkey->add_option("--late-stages", monkeyRun.lateStages, "Stages the late save has won (3)")->type_name("N");
    // What a restart after the game quit hands on to the next run.
    monkey->add_option("--frames-before", monkeyRun.framesBefore)->group("");
    monkey->add_option("--restarts", monkeyRun.restarts)->group("");
    monkey->add_flag("--resumed", monkeyResumed)->group("");
    monkey->add_flag("--owns-save-dir", monkeyRun.ownsSaveDir)->group("");
    monkey
        ->add_option("--stuck", monkeyOptions.stuckSeconds,
                     "Seconds of an unchanged screen with nothing to press that count as stuck (60)")
        ->type_name("S");
    addGameFlags(monkey);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        return Finish(Failure(error.what()));
    }

    auto screen = Flags::ParseSize(size);
    if (!screen) return Finish(Failure("--size wants a size such as 1280x720, not \"" + size + "\""));
    options.size = *screen;
    options.saveDir = saveDir;
    options.shots = shots;
    for (CLI::App* verb : {script, content, pages, stage, journey, bench, monkey}) {
        if (!(*verb)["--seed"]->empty()) options.seed = seed;
    }

    if (content->parsed()) {
        ContentCheck check;
        bool clean = check.Run();
        for (const std::string& error : check.Errors()) std::fprintf(stderr, "%s\n", error.c_str());
        Json result = Json::MakeObject();
        result.Set("ok", clean);
        result.Set("resources", check.Checked());
        result.Set("parsedOnly", check.ParsedOnly());
        Json unclaimed = Json::MakeObject();
        for (const auto& [extension, count] : check.Unclaimed()) unclaimed.Set(extension, count);
        result.Set("unclaimed", std::move(unclaimed));
        // What no level uses yet: a report of the campaign's reach, not a fault.
        result.Set("unused", check.Usage().Unused());
        Json errors = Json::MakeArray();
        for (const std::string& error : check.Errors()) errors.Append(error);
        result.Set("errors", std::move(errors));
        return Finish(std::move(result));
    }

    if (pages->parsed()) {
        std::string error;
        Driver driver(options);
        if (!driver.Start(&error)) return Finish(Failure(error));
        PageTour tour;
        bool started = tour.Run(driver, language);
        for (const std::string& problem : tour.Errors()) std::fprintf(stderr, "%s\n", problem.c_str());
        Json result = Json::MakeObject();
        result.Set("ok", started && tour.Errors().empty());
        result.Set("pages", tour.Pages());
        result.Set("language", language);
        Json errors = Json::MakeArray();
        for (const std::string& problem : tour.Errors()) errors.Append(problem);
        result.Set("errors", std::move(errors));
        return Finish(std::move(result));
    }

    if (stage->parsed()) {
        std::vector<std::string> runFlags{"--size",          size,      "--publisher",
                                          options.publisher, "--stall", std::to_string(botOptions.stallSeconds)};
        if (options.seed) runFlags.insert(runFlags.end(), {"--seed", std::to_string(*options.seed)});
        if (!shots.empty())
            runFlags.insert(runFlags.end(), {"--shots", shots, "--shot-every", std::to_string(shotEvery)});
        return PlayStages(options, stageIds, botOptions, shotEvery, jobs, runFlags);
    }

    if (journey->parsed()) return PlayJourney(options, journeyOptions, shotEvery);

    if (bench->parsed()) {
        if (benchPart.empty()) return Finish(Bench::Run("/proc/self/exe", benchOptions, options));
        const Bench::Part parts[] = {Bench::Part::Load, Bench::Part::Sim, Bench::Part::Draw};
        for (Bench::Part part : parts) {
            if (benchPart != Bench::NameOf(part)) continue;
            if (startedNs == 0) startedNs = Bench::NowNs();
            return Finish(Bench::RunPart(part, benchOptions, options, startedNs));
        }
    }

    if (monkey->parsed() && battles > 0) return PlayBattles(options, battles);
    if (monkey->parsed()) {
        if (options.seed) monkeyOptions.seed = *options.seed;
        return PlayMonkey(options, monkeyOptions, monkeyRun, monkeyResumed, size);
    }

    Script steps;
    std::string error;
    if (!steps.Load(scriptFile, &error)) return Finish(Failure(error));
    for (const std::string& note : notes) {
        auto equals = note.rfind('=');
        if (equals == std::string::npos) return Finish(Failure("a note wants NAME=VALUE, not \"" + note + "\""));
        steps.SetNote(note.substr(0, equals), std::stod(note.substr(equals + 1)));
    }
    steps.CheckScreens(true);
    options.startGame = true;
    if (!(*script)["--start-ticks"]->empty()) options.startTicks = startTicks;
    auto driver = std::make_unique<Driver>(options);
    if (!driver->Start(&error)) return Finish(Failure(error));
    // A restart is a new process on the same save folder: nothing the game holds in memory survives it.
    steps.OnRestart([&](int line) -> std::string {
        if (fault::Count() > 0) return fmt::format("{} fault(s) before the restart", fault::Count());
        std::vector<std::string> words{"playtest",
                                       "script",
                                       scriptFile,
                                       "--size",
                                       size,
                                       "--publisher",
                                       options.publisher,
                                       "--save-dir",
                                       driver->Options().saveDir.string(),
                                       "--resume-after",
                                       std::to_string(line),
                                       "--start-ticks",
                                       std::to_string(Clock::Now().Ticks())};
        if (options.seed) words.insert(words.end(), {"--seed", std::to_string(*options.seed)});
        if (!shots.empty()) words.insert(words.end(), {"--shots", shots});
        for (const auto& [key, value] : steps.Notes()) {
            words.insert(words.end(), {"--note", fmt::format("{}={}", key, value)});
        }
        if (driver->KeepSaveDir() || removeSaveDir) words.emplace_back("--remove-save-dir");
        driver.reset();
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::fflush(stdout);
        std::fflush(stderr);
        execv("/proc/self/exe", arguments.data());
        return fmt::format("cannot start the game again: {}", std::strerror(errno));
    });
    bool ran = steps.Run(*driver, &error, resumeAfter);
    Json result = ran ? Json::MakeObject() : Failure(error);
    result.Set("ok", ran);
    result.Set("frames", driver ? driver->Frames() : 0);
    driver.reset();
    if (removeSaveDir) {
        std::error_code ignored;
        std::filesystem::remove_all(options.saveDir, ignored);
    }
    return Finish(std::move(result));
}
