// The story's asks of fight power, against the guns that can meet them.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/battle_kinds.h"
#include "data/player/player_data.h"
#include "data/shipped_data_fixture.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"

namespace mortwake {
namespace {

using StageRoadTest = testing::ShippedDataTest;

/// The fight power a gun reaches at star 0 with every part at the cap before a break-through: what coins alone buy.
int CoinCeiling(const WeaponBaseData& gun) {
    int power = gun.fightPower.at(0);
    for (const WeaponPartData* part : gun.partsData) power += part->GetLevelFightNum(part->maxLevel.at(0));
    return power;
}

TEST_F(StageRoadTest, EachChaptersTierMeetsItsAsksTwoTiersBelowDoesNotAndCoinsReachThemAll) {
    const WeaponBaseData* starting = WeaponDataSystem::GetData(PlayerData{}.fristWeaponID);
    ASSERT_NE(starting, nullptr);
    const int ceiling = CoinCeiling(*starting);
    int previous = 0;
    for (const StageData* stage : StageDataSystem::GetStoryData()) {
        SCOPED_TRACE(stage->name);
        EXPECT_GE(stage->needFightPower, previous) << "the road never asks less than the stage before";
        previous = stage->needFightPower;
        EXPECT_LE(stage->needFightPower, ceiling) << "beyond the starting gun's parts, the road hangs on random debris";
        EXPECT_EQ(stage->Tlevel, stage->chapterID);
        // A gun made for the chapter meets its asks as it comes, and the stage panel lets it in; one made two
        // chapters earlier, as it comes, meets none of them.
        bool met = false;
        for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
            if (gun->weaponType == WeaponType::Sniper) continue;
            const bool meets = gun->fightPower.at(0) >= stage->needFightPower;
            if (gun->chapterLimitedMin == stage->chapterID)
                met = met || (meets && gun->chapterLimitedMin <= stage->Tlevel + 1);
            if (gun->chapterLimitedMin <= stage->chapterID - 2) {
                EXPECT_FALSE(meets) << gun->name;
            }
        }
        EXPECT_TRUE(met) << "no gun of chapter " << stage->chapterID << " meets " << stage->needFightPower;
    }
}

}  // namespace
}  // namespace mortwake
