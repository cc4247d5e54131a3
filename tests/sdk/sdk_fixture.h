#pragma once
// A game with the local publisher services, manual timers and a set clock, stepped frame by frame.

#include <gtest/gtest.h>

#include <memory>

#include "desktop/game_loop.h"
#include "desktop/local_publisher.h"
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/timers.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

/// Three rewarded units of distinct eCPM, listed out of order, and three interstitial units.
inline Json AdvertConfig(int unitLimit = 5) {
    auto record = [&](const char* unit, int kind, int ecpm) {
        return std::string("local|app|key|") + unit + "|" + std::to_string(kind) + "|" + std::to_string(unitLimit) +
               "|" + std::to_string(ecpm);
    };
    Json video = Json::MakeObject();
    video.Set("pool_type", 1);
    video.Set("ad_detail",
              Json(Json::Array{Json(record("v10", 1, 10)), Json(record("v30", 1, 30)), Json(record("v20", 1, 20))}));
    Json screen = Json::MakeObject();
    screen.Set("pool_type", 0);
    screen.Set("ad_detail",
               Json(Json::Array{Json(record("s9", 0, 9)), Json(record("s8", 0, 8)), Json(record("s7", 0, 7))}));
    Json site = Json::MakeObject();
    site.Set("site", 1);
    site.Set("rate", 100);
    site.Set("limit", 5);
    Json config = Json::MakeObject();
    config.Set("status", 1);
    config.Set("coverParam", Json(Json::Array{site}));
    config.Set("data", Json(Json::Array{video, screen}));
    Json services = Json::MakeObject();
    services.Set("adConfig", config);
    return services;
}

class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Set(*DateTime::Parse("2026-03-10 12:00:00"));
        Files::SetSaveFolder(folder.Path());
        store = Preferences::Open(folder.Path());
        Timers::SetCurrent(&timers);
    }
    void TearDown() override {
        Timers::SetCurrent(nullptr);
        Bridge::SetServices(nullptr);
        Clock::UseRealTime();
    }
    /// One frame of the program's loop; manual timers move with it.
    void Frame(float seconds = 1.0f / 45) {
        timers.Advance(seconds * 1000);
        loop.Frame(seconds);
    }
    void Frames(int count, float seconds = 1.0f / 45) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    /// Closes the preference store and opens it again, as a new run of the game does.
    void ReopenStore() {
        store->Save();
        store.reset();
        store = Preferences::Open(folder.Path());
    }

    TempFolder folder;
    std::unique_ptr<Preferences> store;
    Timers timers{Timers::Mode::Manual};
    World world;
    GameLoop loop{world, nullptr, nullptr, &timers};
};

}  // namespace mortwake::testing
