#include "driver/battle_loop.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "driver/driver.h"
#include "driver/stage_bot.h"
#include "engine/core/object.h"

namespace mortwake {

namespace {

/// Seconds in the menu after a battle before the sample: the loading page's fade and the main page's pop-ups.
constexpr double kSettleSeconds = 5;

}  // namespace

double BattleLoop::ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

size_t BattleLoop::WarmUp(size_t samples) {
    return std::max<size_t>(2, samples / 4);
}

double BattleLoop::GrowthPerBattle(const std::vector<double>& values) {
    size_t first = WarmUp(values.size());
    if (values.size() < first + 2) return 0;
    double n = static_cast<double>(values.size() - first);
    double meanX = 0, meanY = 0;
    for (size_t i = first; i < values.size(); ++i) {
        meanX += static_cast<double>(i) / n;
        meanY += values[i] / n;
    }
    double covariance = 0, variance = 0;
    for (size_t i = first; i < values.size(); ++i) {
        covariance += (static_cast<double>(i) - meanX) * (values[i] - meanY);
        variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
    }
    return meanY > 0 ? covariance / variance / meanY : 0;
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
        driver_.Wait(kSettleSeconds);
        samples_.push_back({Object::Count(), ResidentMb()});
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
