/*
 * Runs the table checks, which return their findings as a list of texts, over three sets of data:
 * the shipped tables, a part table with planted mistakes, and a folder without tables. The first
 * must give an empty list, the others must name the mistakes.
 */
#include "data/armoury_table_check.h"

#include <gtest/gtest.h>

#include "data/data_table_check.h"
#include "data/shipped_data_fixture.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/platform/files.h"

namespace mortwake {
namespace {

using ShippedTablesTest = testing::ShippedDataTest;

TEST_F(ShippedTablesTest, EveryTableLoadsAndNamesOnlyWhatExists) {
    for (const std::string& fault : ArmouryTableCheck::Run()) ADD_FAILURE() << fault;
    for (const std::string& fault : DataTableCheck::Run()) ADD_FAILURE() << fault;
    // A lower bound, so that a nearly empty gun table is noticed too.
    EXPECT_LE(20u, WeaponDataSystem::WeaponDatas().size());
}

TEST_F(ShippedTablesTest, TheCheckNamesWhatTheLoaderForgives) {
    Table("WeaponPartData", R"(<WeaponPartDatas>
  <WeaponPartData itemID="1" weaponID="99999" partType="1" maxLevel="1" propertyID="101" colour="red"/>
  <WeaponPart itemID="2"/>
  <WeaponPartData itemID="3" weaponID="12001" partType="1" maxLevel="0" propertyID="101" lvUpCostTime="fast"/>
</WeaponPartDatas>)");
    auto faults = ArmouryTableCheck::Run();
    auto has = [&](std::string_view text) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
    };
    // Faults in a value name the row by its itemID, faults in the XML by its position from 0. The
    // last row therefore appears both as "row 2" and as "3".
    EXPECT_TRUE(has("WeaponPartData 1: gun 99999 is missing"));
    EXPECT_TRUE(has("WeaponPartData row 0: colour is no field of WeaponPartData"));
    EXPECT_TRUE(has("WeaponPartData row 1: an element WeaponPart is read as a row of defaults"));
    EXPECT_TRUE(has(R"(WeaponPartData row 2: lvUpCostTime="fast" does not parse)"));
    EXPECT_TRUE(has("WeaponPartData 3: maxLevel has 1 entries, 6 needed"));
    EXPECT_FALSE(has("WeaponPartData 120011"));
}

TEST_F(ShippedTablesTest, AMissingTableIsNamedAndTheRestStillChecked) {
    Files::SetResourceBase(tables.Path());  // no tables at all
    std::vector<std::string> faults;
    // The assignment sits inside the macro so that the list can be searched afterwards.
    EXPECT_NO_THROW(faults = ArmouryTableCheck::Run());
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& fault) {
        return fault.find("table WeaponBaseData is missing") != std::string::npos;
    }));
}

}  // namespace
}  // namespace mortwake
