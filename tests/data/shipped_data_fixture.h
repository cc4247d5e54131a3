#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "app/time_manager.h"
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake::testing {

/// The shipped tables over a fresh save at a set time, with a restart that reads everything again from the save
/// as a second process would.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Set(*DateTime::Parse("2026-03-02 09:00:00"));
        store = Preferences::Open(folder.Path());
        clock = TimeManager::Instance();
    }
    void TearDown() override { Clock::UseRealTime(); }
    void Advance(double seconds) {
        Clock::Advance(seconds);
        clock->nowTime = Clock::Now();
    }
    /// Commits the save, closes it, forgets every loaded table and opens the save again.
    void Restart();
    /// Serves table `name` from a test folder in place of the shipped one.
    void Table(std::string_view name, std::string_view xml);

    TempFolder folder;
    TempFolder tables;
    std::unique_ptr<Preferences> store;
    World world;
    TimeManager* clock = nullptr;

private:
    bool ownTables_ = false;
};

}  // namespace mortwake::testing
