// What the journey buys in the armoury: the part it raises next and the gun it moves on to, judged from the save.
#include "driver/journey.h"

#include <gtest/gtest.h>

#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "menu/menu_world.h"

namespace mortwake {
namespace {

class JourneyChoiceTest : public ::testing::Test {
protected:
    JourneyChoiceTest() : menu(2) {}

    static WeaponBaseData& Gun(const char* name) { return *WeaponDataSystem::GetData(std::string_view(name)); }
    static void SetCoins(int count) {
        ConsumeDataSystem::AddData(ConsumeType::Coin, count - ConsumeDataSystem::GetCount(ConsumeType::Coin));
    }
    static void SetDebris(int id, int count) { DebrisSystem::GetData(id)->AddNum(count - DebrisSystem::GetCount(id)); }
    static void CapParts(WeaponBaseData& gun) {
        for (WeaponPartData* part : gun.partsData) part->saveData.level = part->CurStarMaxLevel();
    }
    /// Takes every gun's debris away, so that only what a case gives can be made.
    static void ClearDebris() {
        for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
            if (DebrisSystem::GetData(gun->debrisID)) SetDebris(gun->debrisID, 0);
            if (DebrisSystem::GetData(gun->starsUpDebrisID)) SetDebris(gun->starsUpDebrisID, 0);
        }
    }

    testing::MenuWorld menu;
};

TEST_F(JourneyChoiceTest, RaisesTheCheapestPartThePurseAffordsAndSkipsCappedAndRunningOnes) {
    WeaponBaseData& viper = Gun("Gun_Viper");
    ASSERT_GE(viper.partsData.size(), 3u);
    WeaponPartData& first = *viper.partsData.at(0);
    WeaponPartData& second = *viper.partsData.at(1);
    WeaponPartData& third = *viper.partsData.at(2);
    struct Case {
        const char* what;
        int coins;
        int levels[3];
        bool running;  ///< The third part's upgrade is under way.
        WeaponPartData* expected;
    };
    const int cap = first.CurStarMaxLevel();
    const Case cases[] = {
        {"short of the cheapest price", first.lvUpCostPrice.at(0) - 1, {0, 0, 0}, false, nullptr},
        {"the lower level is the cheaper", 100000, {1, 0, 1}, false, &second},
        {"a capped part is passed over", 100000, {cap, cap, 2}, false, &third},
        {"a running upgrade is passed over", 100000, {cap, 3, 2}, true, &second},
        {"only what the purse affords", second.lvUpCostPrice.at(2), {cap, 2, 4}, false, &second},
        {"every part capped", 100000, {cap, cap, cap}, false, nullptr},
    };
    for (const Case& c : cases) {
        SetCoins(c.coins);
        first.saveData.level = c.levels[0];
        second.saveData.level = c.levels[1];
        third.saveData.level = c.levels[2];
        third.saveData.state = c.running ? WeaponPartState::Making : WeaponPartState::IDLE;
        EXPECT_EQ(Journey::CheapestPart(viper), c.expected) << c.what;
    }
}

TEST_F(JourneyChoiceTest, MakesAGunOnlyWhenItBeatsTheCarriedOneOrOutgrowsItOnceCapped) {
    WeaponBaseData& viper = Gun("Gun_Viper");
    WeaponBaseData& ak = Gun("Gun_AK47");
    ClearDebris();
    SetCoins(ak.buyPrice);
    EXPECT_EQ(Journey::BetterGun(viper, false), nullptr) << "no debris, nothing to make";

    SetDebris(ak.debrisID, ak.requireDebrisNum);
    EXPECT_EQ(Journey::BetterGun(viper, false), &ak) << "stronger than the fresh carried gun";
    SetCoins(ak.buyPrice - 1);
    EXPECT_EQ(Journey::BetterGun(viper, false), nullptr) << "its price not in the purse";

    // Raised above the new gun's first power but with parts still to buy, the carried gun stays.
    SetCoins(ak.buyPrice);
    for (WeaponPartData* part : viper.partsData) part->saveData.level = 3;
    ASSERT_GT(viper.GetFightPower(false, false), ak.GetFightPower(false, false));
    ASSERT_FALSE(Journey::Capped(viper));
    EXPECT_EQ(Journey::BetterGun(viper, false), nullptr);

    // Once nothing raises it further, the gun that can grow past it is worth making.
    CapParts(viper);
    SetCoins(ak.buyPrice);
    ASSERT_TRUE(Journey::Capped(viper));
    EXPECT_EQ(Journey::BetterGun(viper, false), &ak);
    EXPECT_EQ(Journey::BetterGun(viper, true), nullptr) << "no other owned gun to carry";
}

}  // namespace
}  // namespace mortwake
