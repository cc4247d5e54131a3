// The playtest: runs the real game without a window, driven by input, and ends with one line of JSON.
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/game_page.h"
#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "data/data_encryption_manager.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "desktop/flags.h"
#include "driver/bench.h"
#include "driver/content_check.h"
#include "driver/driver.h"
#include "driver/page_tour.h"
#include "driver/script.h"
#include "driver/stage_bot.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"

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
    for (CLI::App* verb : {script, content, pages, stage, bench}) {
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

    if (bench->parsed()) {
        if (benchPart.empty()) return Finish(Bench::Run("/proc/self/exe", benchOptions, options));
        const Bench::Part parts[] = {Bench::Part::Load, Bench::Part::Sim, Bench::Part::Draw};
        for (Bench::Part part : parts) {
            if (benchPart != Bench::NameOf(part)) continue;
            if (startedNs == 0) startedNs = Bench::NowNs();
            return Finish(Bench::RunPart(part, benchOptions, options, startedNs));
        }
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
