#pragma once
// The bench: times the real game in a fight, for the performance notes. It measures and never judges.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace mortwake {

class BotFingers;
class Driver;
class EndlessEnemySpawn;
class GameScene;
class SceneObject;
struct DriverOptions;

/// Times frames of the real game through the driver: a street stage's fight with the player holding fire at the
/// nearest enemy through the battle page, while a spawn point of the game's own keeps a crowd of daroves alive.
/// Each part runs in a process of its own so that its start, its peak memory and its drawing context are its
/// own; `Run` starts the parts and joins their figures into one JSON object.
class Bench {
public:
    enum class Part { Load, Sim, Draw };

    struct Options {
        int frames = 450;  ///< Timed frames of each fight measure.
        int warmup = 90;   ///< Frames played before each measure starts.
        int stageId = 0;   ///< The fight's stage; 0: the second story stage of chapter 1.
    };

    /// Runs every part as a child of this program, one after another, and joins their figures.
    static Json Run(const std::string& program, const Options& options, const DriverOptions& driverOptions);
    /// Runs one part in this process; `startedNs` is the steady clock when the process was asked for.
    static Json RunPart(Part part, const Options& options, DriverOptions driverOptions, std::int64_t startedNs);
    static const char* NameOf(Part part);

    /// The steady clock, nanoseconds; the same clock in every process of the machine.
    static std::int64_t NowNs();
    /// Of `samples` (which it sorts): the value below which `share` of them lie.
    static double Quantile(std::vector<double>& samples, double share);

private:
    Bench(Driver& driver, Options options);
    ~Bench();

    /// One frame untimed; an advert on the screen is skipped first.
    void Step();
    /// Plays until the main page shows, with nothing over it.
    bool ReachMenu();
    bool ClearMenu();
    /// Starts the stage as the map's start button does, and plays until the player has the controls. Gives the
    /// wall-clock milliseconds of every frame of the load, up to the battle's start.
    bool EnterStage(int stageId, std::vector<double>* loadFrames = nullptr);
    /// The crowd's spawn point, ahead of the player; the stage's own points are stopped.
    void RaiseCrowd(GameScene& scene, int living);
    /// One frame of the fight: the crowd and the player kept alive, the view on the nearest enemy, fire held.
    /// Answers the milliseconds of the game's frame alone, without the bench's own part.
    double FightFrame(bool drawn);
    /// Plays until the crowd stands at its size, warms up, then times `frames` frames; milliseconds each.
    std::vector<double> Measure(int living, bool drawn);
    static int LargestStage();

    Json Load();
    Json Sim();
    Json Draw(std::int64_t startedNs);

    Driver& driver_;
    Options options_;
    std::string error_;
    std::unique_ptr<BotFingers> fingers_;
    EndlessEnemySpawn* crowd_ = nullptr;
    SceneObject* fireButton_ = nullptr;
    std::vector<double> drawCalls_;
    double damage_ = 0;  ///< Hit points the crowd lost to the player's shots while timed.
    std::int64_t livingSum_ = 0;
    int livingLeast_ = 0;
};

}  // namespace mortwake
