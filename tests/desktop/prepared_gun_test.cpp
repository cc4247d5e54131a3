// The gun a stage run begins with: how it is named, what the save then holds, and the parts bought for a road.
#include "driver/prepared_gun.h"

#include <gtest/gtest.h>

#include "data/battle_kinds.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "menu/menu_world.h"

namespace mortwake {
namespace {

// Works on the weapon tables and player save that the menu world sets up, changing guns, slots and
// coins through the same data systems the code under test uses.
class PreparedGunTest : public ::testing::Test {
protected:
    PreparedGunTest() : menu(2) {}

    static WeaponBaseData& Gun(const char* name) { return *WeaponDataSystem::GetData(std::string_view(name)); }
    // The system offers only adding, so the difference is added; with 300 held, asking for 100
    // adds -200.
    static void SetCoins(int count) {
        ConsumeDataSystem::AddData(ConsumeType::Coin, count - ConsumeDataSystem::GetCount(ConsumeType::Coin));
    }

    testing::MenuWorld menu;
};

TEST_F(PreparedGunTest, ReadsAnIdWithOrWithoutStarsAndRefusesWhatTheTableLacks) {
    const WeaponBaseData& falcon = Gun("Gun_Falcon");
    struct Case {
        std::string text;
        bool read;
        int stars;
    };
    // The gun's top star is the last value accepted and one above it is refused. A colon must be
    // followed by a number of zero or more, and a gun's name does not stand in for its numeric id.
    const Case cases[] = {
        {std::to_string(falcon.itemID), true, 0},
        {fmt::format("{}:{}", falcon.itemID, falcon.TopStar()), true, falcon.TopStar()},
        {fmt::format("{}:{}", falcon.itemID, falcon.TopStar() + 1), false, 0},
        {fmt::format("{}:-1", falcon.itemID), false, 0},
        {fmt::format("{}:", falcon.itemID), false, 0},
        {"99999", false, 0},
        {"Gun_Falcon", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each refusal must write its own message, not pass on
        // one left by an earlier case.
        std::string error;
        std::optional<PreparedGun::Choice> choice = PreparedGun::Parse(c.text, &error);
        EXPECT_EQ(choice.has_value(), c.read) << '"' << c.text << '"';
        if (choice) {
            EXPECT_EQ(choice->id, falcon.itemID);
            EXPECT_EQ(choice->stars, c.stars) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST_F(PreparedGunTest, TheGunIsOwnedAtItsStarsAndCarriedAloneOrInTheSniperSlot) {
    WeaponBaseData& falcon = Gun("Gun_Falcon");
    PlayerData& player = PlayerDataSystem::Player();
    // The second slot is filled beforehand so that finding it at 0 later shows that Give emptied
    // it.
    player.secondWeaponID = Gun("Gun_Hornet").itemID;
    // If the gun were owned already, the unlock check below would prove nothing.
    ASSERT_FALSE(falcon.IsUnlock());

    PreparedGun::Give({falcon.itemID, 2});
    EXPECT_TRUE(falcon.IsUnlock());
    EXPECT_EQ(falcon.saveData.starLevel, 2);
    EXPECT_EQ(player.fristWeaponID, falcon.itemID);
    EXPECT_EQ(player.secondWeaponID, 0) << "the second slot would let the panel judge another gun";

    const WeaponBaseData* sniper = nullptr;
    // Takes a locked sniper rifle from the table without naming one; with no break, the last match
    // is kept.
    for (const auto& gun : WeaponDataSystem::WeaponDatas())
        if (gun->weaponType == WeaponType::Sniper && !gun->IsUnlock()) sniper = gun.get();
    ASSERT_NE(sniper, nullptr);
    // The weapon's type decides the slot, so this second gift must fill the sniper slot and leave
    // the falcon from the first one in place.
    PreparedGun::Give({sniper->itemID, 0});
    EXPECT_EQ(player.sniperWeaponID, sniper->itemID);
    EXPECT_EQ(player.fristWeaponID, falcon.itemID) << "a rifle for the scope leaves the hands' gun alone";
}

TEST_F(PreparedGunTest, TheRoadRecommendsTheChaptersRifleOrElseAnotherOfItsGunsAndNothingOutsideTheStory) {
    struct Case {
        int stage;
        const char* gun;  ///< nullptr: none
    };
    const Case cases[] = {
        {1, "Gun_Viper"}, {23, "Gun_Falcon"}, {57, "Gun_Thunder"}, {70, "Gun_Warden"}, {106, nullptr},
    };
    for (const Case& c : cases) {
        std::optional<PreparedGun::Choice> choice = PreparedGun::RecommendedFor(c.stage);
        // Fatal on a mismatch, so past the next line both the choice and the expected name are
        // known to exist.
        ASSERT_EQ(choice.has_value(), c.gun != nullptr) << c.stage;
        if (!choice) continue;
        EXPECT_EQ(choice->id, Gun(c.gun).itemID) << c.stage;
        EXPECT_EQ(choice->stars, 0);
    }
}

TEST_F(PreparedGunTest, BuysTheCheapestPartLevelsUntilTheAskIsMetAndStopsWhenThePurseIsShort) {
    WeaponBaseData& viper = Gun("Gun_Viper");
    // BuyPartsFor takes only a power to reach, not a gun, so the gun to raise is set in the
    // player's first slot.
    PlayerDataSystem::Player().fristWeaponID = viper.itemID;
    // Every part starts at level 0, which makes the sum of levels further down equal the number of
    // levels bought.
    for (WeaponPartData* part : viper.partsData) part->saveData.level = 0;
    const int fresh = viper.GetFightPower(false, false);

    SetCoins(0);
    // With an empty purse the ask can't be met, and the result is 0 coins spent with the power
    // unchanged.
    EXPECT_EQ(PreparedGun::BuyPartsFor(fresh + 1), 0) << "nothing is given away";
    EXPECT_EQ(viper.GetFightPower(false, false), fresh);

    constexpr int kPurse = 100000;
    SetCoins(kPurse);
    // Asking for exactly the present power counts as met, so nothing is bought.
    EXPECT_EQ(PreparedGun::BuyPartsFor(fresh), 0) << "already enough";
    // One point more than the present power is the smallest ask that forces a purchase. The result
    // is the number of coins spent, which must match what left the purse.
    const int spent = PreparedGun::BuyPartsFor(fresh + 1);
    EXPECT_GT(viper.GetFightPower(false, false), fresh);
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Coin), kPurse - spent);
    // One level bought on one part: the cheapest step, not a rise of every part.
    int levels = 0;
    // A sum of 1 means one part went from 0 to 1, so buying stopped as soon as the ask was met.
    for (const WeaponPartData* part : viper.partsData) levels += part->saveData.level;
    EXPECT_EQ(levels, 1);

    // An ask beyond the caps buys every part to its cap and no further.
    PreparedGun::BuyPartsFor(1000000);
    // The purse is not refilled, so what remains of the 100000 coins pays for all the other
    // levels; the unreachable ask ends at the caps.
    EXPECT_TRUE(viper.CheckPartsIsAllMax());
    EXPECT_EQ(viper.GetFightPower(false, false), viper.GetStarFightPower(-1));
}

}  // namespace
}  // namespace mortwake
