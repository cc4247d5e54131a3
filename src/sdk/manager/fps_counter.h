#pragma once
// Loading times and battle frame rates for the publisher's logs.

#include <functional>

#include "app/singleton.h"

namespace mortwake {

/// Measures how long a stage loads and the frame rate while a battle is played, and reports both as page logs.
/// Times are real seconds since start-up, untouched by the time scale.
class FPSCounter : public Singleton<FPSCounter> {
public:
    float updateInterval = 1;  ///< seconds of one sampling interval
    float accum = 0;           ///< sum of the instantaneous rates of the interval
    float frames = 0;
    float timeleft = 0;
    float fps = 15;
    float lastSample = 0;
    float gotIntervals = 0;
    int allGameFps = 0;
    int lowFps = 100;
    int gameTime = 0;  ///< intervals finished in the battle
    bool isGaming = false;
    float loadingTime = 0;

    /// The battle's stage id for the logs; unset, the stage the battle holds (0 outside a battle).
    static inline std::function<int()> stageId;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void StartLoading();
    void EndLoading();
    void StartGame();
    void EndGameFPS();
    float GetFPS() const { return fps; }
    bool HasFPS() const { return gotIntervals > 2; }
    /// One frame's sample at real time `now`.
    void Sample(float now);
};

}  // namespace mortwake
