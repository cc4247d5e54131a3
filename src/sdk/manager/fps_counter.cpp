/*
 * Averages the frame rate over short intervals and reports stage loading times and battle rates as
 * page logs. OnFrame feeds the real time to Sample, which closes an interval once its time is used
 * up and, between StartGame and EndGameFPS, adds it to the battle totals. StartLoading must come
 * before EndLoading, which reports the time between them.
 */
#include "sdk/manager/fps_counter.h"

#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "sdk/manager/sdk_manager.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

DESCRIBE(FPSCounter, Component, FIELDS(updateInterval), METHODS(StartLoading, EndLoading, StartGame, EndGameFPS));

namespace {

float Now() {
    return static_cast<float>(Time::RealNow());
}

int StageId() {
    if (FPSCounter::stageId) return FPSCounter::stageId();
    const StageData* stage = FightingDataManager::PlayingStage();
    return stage ? stage->id : 0;
}

void PageLog(const std::string& from, const std::string& to) {
    if (SDKManager* manager = SDKManager::Instance()) manager->SendGamePageLog(from, to);
}

}  // namespace

void FPSCounter::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
}

void FPSCounter::OnStart() {
    timeleft = updateInterval;
    lastSample = Now();
}

void FPSCounter::OnFrame() {
    Sample(Now());
}

void FPSCounter::Sample(float now) {
    float dt = now - lastSample;
    // A frame that took no time (the first, or a stepped clock) has no rate.
    if (dt <= 0) return;
    frames += 1;
    lastSample = now;
    timeleft -= dt;
    // Sums the rate of each frame: 0.02 s adds 50, and the interval's result is the mean of these
    // rates.
    accum += 1 / dt;
    if (timeleft > 0) return;
    fps = accum / frames;
    if (isGaming) {
        // Truncated to whole frames, so 59.9 counts as 59. The low starts at 100, so faster
        // intervals never show in it.
        if (fps < static_cast<float>(lowFps)) lowFps = static_cast<int>(fps);
        gameTime += 1;
        allGameFps += static_cast<int>(fps);
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
    gotIntervals += 1;
}

void FPSCounter::StartLoading() {
    loadingTime = Now();
}

void FPSCounter::EndLoading() {
    PageLog("Loading_STAGE_ID:" + std::to_string(StageId()), text::FloatText(Now() - loadingTime));
}

void FPSCounter::StartGame() {
    gameTime = 0;
    isGaming = true;
    allGameFps = 0;
    lowFps = 100;
}

void FPSCounter::EndGameFPS() {
    isGaming = false;
    // A battle that ended before its first full interval reports 0 instead of dividing by zero.
    int average = gameTime == 0 ? 0 : allGameFps / gameTime;
    PageLog("FPS_STAGE_ID:" + std::to_string(StageId()), std::to_string(average) + "_" + std::to_string(lowFps));
    log::Error("FPS {}_{}", average, lowFps);
}

}  // namespace mortwake
