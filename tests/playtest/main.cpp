// The playtest: runs the real game without a window, driven by input, and ends with one line of JSON.
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "app/game_page.h"
#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "chapter_runs.h"
#include "data/data_encryption_manager.h"
#include "data/items/consume_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "desktop/flags.h"
#include "driver/content_check.h"
#include "driver/driver.h"
#include "driver/page_tour.h"
#include "driver/script.h"
#include "driver/stage_bot.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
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

/// A run that begins further on than the first stage meets it as a player who has won every story stage before it
/// once: those stages are passed and their first-clear coins and DNA credited, as a battle's settlement pays them
/// (the diamonds of a stage's row are paid only for its stars, which nobody is given here). A run that begins at
/// a side mode's stage begins so at the first story stage of chapter 2, where the side modes open. The start has
/// opened every stage, which leads into the menu rather than the first battle.
void WinEarlierStages(Driver& driver, int firstStage) {
    auto inMenu = [] {
        UIManager* pages = UIManager::Instance();
        GamePage* main = pages ? pages->GetPage("MainPage", false) : nullptr;
        return main && main->IsShown();
    };
    constexpr double kMenuSeconds = 60;
    for (double waited = 0; waited < kMenuSeconds && !inMenu(); waited += 0.5) driver.Wait(0.5);
    StageData* first = StageDataSystem::GetData(firstStage);
    if (first && !first->IsStory()) first = StageDataSystem::GetStoryData(2, 1);
    if (!first) return;
    for (StageData* stage : StageDataSystem::GetStoryData()) {
        if (stage->id >= first->id) continue;
        for (size_t i = 0; i < stage->rewardType.size() && i < stage->rewardNum.size(); ++i) {
            const int type = stage->rewardType.at(i);
            if (type == FightingDataManager::kCoinId)
                ConsumeDataSystem::AddData(ConsumeType::Coin, stage->rewardNum.at(i));
            if (type == FightingDataManager::kDnaId)
                ConsumeDataSystem::AddData(ConsumeType::DNA, stage->rewardNum.at(i));
        }
    }
    StageDataSystem::PassToMission(first->id);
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
    if (playable.empty() || stages.front() != playable.front()) WinEarlierStages(driver, stages.front());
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
    int jobs = ChapterRuns::DefaultJobs();
    stage
        ->add_option("--jobs", jobs,
                     "With \"all\": chapters played at once, each in a run of its own from a save in which every "
                     "earlier stage is won (default: half the cores)")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    addGameFlags(stage);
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
    for (CLI::App* verb : {script, content, pages, stage}) {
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
