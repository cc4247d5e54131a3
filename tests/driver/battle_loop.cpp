#include "driver/battle_loop.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "driver/driver.h"
#include "driver/stage_bot.h"
#include "engine/core/object.h"

namespace mortwake {

namespace {

/// Seconds in the menu after a battle before the sample: the loading page's fade and the main page's pop-ups.
constexpr double kSettleSeconds = 5;
/// Seconds of the calendar a player rests between battles: two points of energy, so that a long run never waits
/// for energy that the day's adverts can no longer buy.
constexpr double kRestSeconds = 1200;

}  // namespace

double BattleLoop::ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double BattleLoop::GrowthPerBattle(const std::vector<double>& values) {
    // The first battle of a fresh save is the tutorial's, and it fills the caches of the battle's pages.
    if (values.size() < 3) return 0;
    std::vector<double> steps;
    double mean = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        if (i + 1 < values.size()) steps.push_back(values[i + 1] - values[i]);
        mean += values[i] / static_cast<double>(values.size() - 1);
    }
    std::sort(steps.begin(), steps.end());
    return mean > 0 ? steps.at((steps.size() - 1) / 2) / mean : 0;
}

bool BattleLoop::Run(int battles, std::string& problem) {
    StageBot bot(driver_, {});
    const int stage = StageBot::PlayableStages().at(0);
    for (int i = 0; i < battles; ++i) {
        StageResult played = bot.Play(stage);
        if (!played.won) {
            problem = "battle " + std::to_string(i + 1) + " was not won: " + played.problem;
            return false;
        }
        driver_.AdvanceClock(kRestSeconds);
        driver_.Wait(kSettleSeconds);
        samples_.push_back({Object::Count(), ResidentMb()});
        std::fprintf(stderr, "battle %d: %lld live objects, %.0f MB resident\n", i + 1,
                     static_cast<long long>(samples_.back().objects), samples_.back().residentMb);
    }
    std::vector<double> objects, memory;
    for (const Sample& sample : samples_) {
        objects.push_back(static_cast<double>(sample.objects));
        memory.push_back(sample.residentMb);
    }
    if (double growth = GrowthPerBattle(objects); growth > kObjectGrowth) {
        problem = "the live objects grow by " + std::to_string(growth * 100) + "% a battle";
        return false;
    }
    if (double growth = GrowthPerBattle(memory); growth > kMemoryGrowth) {
        problem = "the resident memory grows by " + std::to_string(growth * 100) + "% a battle";
        return false;
    }
    return true;
}

Json BattleLoop::Line() const {
    Json line = Json::MakeObject();
    Json objects = Json::MakeArray(), memory = Json::MakeArray();
    for (const Sample& sample : samples_) {
        objects.Append(sample.objects);
        memory.Append(static_cast<std::int64_t>(sample.residentMb + 0.5));
    }
    line.Set("battles", static_cast<std::int64_t>(samples_.size()));
    line.Set("objects", std::move(objects));
    line.Set("residentMb", std::move(memory));
    return line;
}

}  // namespace mortwake
