/*
 * Checks the offers of the PVP store and the ticket price, including what is kept across a
 * restart. Offers exist only after a redraw, redraws raise their own price until the daily
 * refresh, and purchases are paid in PVP coins and saved per row.
 */
#include "data/pvp/pvp_store_system.h"

#include <gtest/gtest.h>

#include "data/items/consume_data_system.h"
#include "data/pvp/pvp_data_system.h"
#include "data/shipped_data_fixture.h"

namespace mortwake {
namespace {

using PVPTest = testing::ShippedDataTest;

TEST_F(PVPTest, RedrawsDoubleInPriceAndTheCountSurvivesARestart) {
    EXPECT_TRUE(PVPStoreSystem::TodayPVPStoreDatas().empty());  // nothing draws the first offers
    // The price starts at 10 and doubles with each redraw, so two of them lead to 20 and then 40.
    EXPECT_EQ(10, PVPStoreSystem::GetRefreshPrice());
    PVPStoreSystem::DoRefresh();
    PVPStoreSystem::DoRefresh();
    EXPECT_EQ(6u, PVPStoreSystem::TodayPVPStoreDatas().size());
    EXPECT_EQ(40, PVPStoreSystem::GetRefreshPrice());
    Restart();
    EXPECT_EQ(40, PVPStoreSystem::GetRefreshPrice());
    EXPECT_EQ(6u, PVPStoreSystem::TodayPVPStoreDatas().size());
    PVPStoreSystem::DailyRefresh();
    EXPECT_EQ(10, PVPStoreSystem::GetRefreshPrice());
}

TEST_F(PVPTest, ABoughtOfferIsMarkedBeforeTheCallerHearsAndAShortTableOffersAllRows) {
    // Replaces the table with three rows, fewer than the six offers a redraw normally gives.
    Table("PVPStoreData", R"(<PVPStoreDatas>
  <PVPStoreData id="1" itemID="11003" itemCount="100" priceNum="30"/>
  <PVPStoreData id="2" itemID="11004" itemCount="5" priceNum="50"/>
  <PVPStoreData id="3" itemID="16009" itemCount="2" priceNum="20"/>
</PVPStoreDatas>)");
    PVPStoreSystem::DoRefresh();
    ASSERT_EQ(3u, PVPStoreSystem::TodayPVPStoreDatas().size());
    PVPStoreData& offer = *PVPStoreSystem::GetData(2);
    std::vector<std::pair<bool, PVPStoreState>> heard;
    // Notes the offer's state at the moment of the call, which shows whether it was marked before
    // or after.
    auto listen = [&](bool ok) { heard.emplace_back(ok, offer.saveData.state); };
    offer.Buy(listen);  // no coins
    ConsumeDataSystem::AddData(ConsumeType::PVPCoin, 60);
    offer.Buy(listen);
    ASSERT_EQ(2u, heard.size());
    EXPECT_EQ(std::make_pair(false, PVPStoreState::Active), heard[0]);
    EXPECT_EQ(std::make_pair(true, PVPStoreState::Bought), heard[1]);
    EXPECT_EQ(10, ConsumeDataSystem::GetCount(ConsumeType::PVPCoin));
    EXPECT_EQ(R"({"state":"Bought"})", store->GetText("PVPSTORE_DATA_KEY2"));
}

TEST_F(PVPTest, TheTicketPriceOfARunIsTheOneReadAtItsStart) {
    EXPECT_EQ(2, PVPDataSystem::PVPTicketDiamond());
    // The new price of 4 is stored at once but read only after a restart. Storing -1 brings back
    // the default of 2.
    PVPDataSystem::SetPVPTicketEx(PVPDataSystem::PVPTicketDiamond() * 2);
    EXPECT_EQ(2, PVPDataSystem::PVPTicketDiamond());
    Restart();
    EXPECT_EQ(4, PVPDataSystem::PVPTicketDiamond());
    PVPDataSystem::SetPVPTicketEx(-1);
    Restart();
    EXPECT_EQ(2, PVPDataSystem::PVPTicketDiamond());
    EXPECT_FALSE(PVPDataSystem::SeverIsConnect());
    EXPECT_EQ(nullptr, PVPDataSystem::GetPVPRewards());
}

}  // namespace
}  // namespace mortwake
