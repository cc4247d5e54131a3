#pragma once
// What the reward pop-ups' tests share: a menu with its SDK answering adverts at once, and what a player sees of
// tips and awards.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/language_manager.h"
#include "app/ui_tip.h"
#include "data/data_manager.h"
#include "engine/ui/label.h"
#include "menu/menu_world.h"
#include "menu/rewards/award_pop.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {

class RewardPopsFixture : public ::testing::Test {
protected:
    explicit RewardPopsFixture(int nextStage = 20) : menu(nextStage) {}
    void SetUp() override {
        // The data hub's start draws the day's tasks and reads the lottery, as the game's start does.
        DataManager* hub = DataManager::Instance();
        ASSERT_TRUE(hub);
        hub->Init();
        sdk = SDKManager::Instance();
        ASSERT_TRUE(sdk);
        sdk->isTest = true;  // every advert is watched at once
    }
    /// The ids and counts of every award shown now, in the order they opened.
    std::vector<std::pair<int, int>> Awards() const {
        std::vector<std::pair<int, int>> shown;
        for (const auto& entry : menu.pages->SystemPopups())
            if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown())
                for (size_t i = 0; i < award->ids.size(); ++i)
                    shown.emplace_back(award->ids.at(i), award->counts.at(i));
        return shown;
    }
    void CloseAwards() {
        for (const auto& entry : menu.pages->SystemPopups())
            if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown()) award->Close();
    }
    /// Whether a floating tip with the text of `key` is up.
    bool TipShown(const std::string& key) {
        for (UITip* tip : menu.world.FindComponents<UITip>(false))
            if (tip->tip && tip->tip->text == LanguageManager::Translate(key)) return true;
        return false;
    }

    MenuWorld menu;
    SDKManager* sdk = nullptr;
};

}  // namespace mortwake::testing
