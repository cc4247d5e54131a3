// The playtest: runs the real game without a window, driven by input, and ends with one line of JSON.
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/game_page.h"
#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "data/data_encryption_manager.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "desktop/flags.h"
#include "driver/battle_loop.h"
#include "driver/content_check.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/page_tour.h"
#include "driver/script.h"
#include "driver/stage_bot.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"

using namespace mortwake;

namespace {

/// Prints the verdict as the last line and gives the exit code that agrees with it.
int Finish(Json result) {
    bool ok = result["ok"].AsBool() && fault::Count() == 0;
    result.Set("ok", ok);
    result.Set("faults", fault::Count());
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

/// A run that begins at a side mode's stage meets it as a player who has just opened the side modes would: at the
/// first story stage of chapter 2. The start has opened every stage, which leads into the menu rather than the
/// first battle.
void StartAtSideModes(Driver& driver) {
    auto inMenu = [] {
        UIManager* pages = UIManager::Instance();
        GamePage* main = pages ? pages->GetPage("MainPage", false) : nullptr;
        return main && main->IsShown();
    };
    constexpr double kMenuSeconds = 60;
    for (double waited = 0; waited < kMenuSeconds && !inMenu(); waited += 0.5) driver.Wait(0.5);
    if (StageData* opening = StageDataSystem::GetStoryData(2, 1)) StageDataSystem::PassToMission(opening->id);
}

/// A daily reward stage asked for is made today's, as a day that drew it would have it.
void MakeTodaysRewardStage(StageData& stage) {
    if (stage.stagePlayType != StagePlayType::Reward || StageDataSystem::rewardStageID == stage.id) return;
    stage.UnlockThis();
    StageDataSystem::rewardStageID = stage.id;
    DataEncryptionManager::SetInt(StageDataSystem::kRewardStageKey, stage.id);
}

/// Plays the stages in order, printing a line for each, and ends with the counts; any loss, fault or stall fails.
int PlayStages(DriverOptions options, const std::vector<std::string>& ids, StageBot::Options botOptions,
               double shotEvery) {
    options.startGame = true;
    std::vector<int> stages;
    for (const std::string& id : ids) {
        if (id == "all") {
            for (int playable : StageBot::PlayableStages()) stages.push_back(playable);
            for (int side : StageBot::SideModeStages()) stages.push_back(side);
            continue;
        }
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
    if (StageData* first = StageDataSystem::GetData(stages.front()); first && !first->IsStory())
        StartAtSideModes(driver);
    std::vector<StageResult> results;
    for (int id : stages) {
        if (StageData* stage = StageDataSystem::GetData(id)) MakeTodaysRewardStage(*stage);
        results.push_back(bot.Play(id));
        std::puts(results.back().Line().Dump().c_str());
        std::fflush(stdout);
        if (!results.back().won) break;  // the stages after it are not reached
    }
    return Finish(StageBot::Summary(results));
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
    addGameFlags(stage);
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
    for (CLI::App* verb : {script, content, pages, stage, monkey}) {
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

    if (stage->parsed()) return PlayStages(options, stageIds, botOptions, shotEvery);
    if (monkey->parsed() && battles > 0) return PlayBattles(options, battles);
    if (monkey->parsed()) {
        if (options.seed) monkeyOptions.seed = *options.seed;
        return PlayMonkey(options, monkeyOptions, monkeyRun, monkeyResumed, size);
    }

    Script steps;
    std::string error;
    if (!steps.Load(scriptFile, &error)) return Finish(Failure(error));
    options.startGame = true;
    Driver driver(options);
    if (!driver.Start(&error)) return Finish(Failure(error));
    bool ran = steps.Run(driver, &error);
    Json result = ran ? Json::MakeObject() : Failure(error);
    result.Set("ok", ran);
    result.Set("frames", driver.Frames());
    return Finish(std::move(result));
}
