/*
 * Checks the award pop-up as opened through UIManager: which cells it lists, how it sums
 * currencies, how several awards stack and what flies to the top bar on closing. The helpers
 * search the system pop-ups for awards that are shown, because closed ones stay in that list and
 * are used again. Each test therefore asks for the shown awards afresh after opening or closing
 * one.
 */
#include "menu/rewards/award_pop.h"

#include <gtest/gtest.h>

#include "app/common_item.h"
#include "app/top_bar.h"
#include "battle_ui/earn_money_effect.h"
#include "data/game_data_links.h"
#include "menu/menu_world.h"

namespace mortwake::testing {
namespace {

// Keeps the order of SystemPopups. The cast drops pop-ups of other types, and IsShown drops awards
// that are closed but kept.
std::vector<AwardPop*> ShownAwards(UIManager& pages) {
    std::vector<AwardPop*> shown;
    for (const auto& entry : pages.SystemPopups())
        if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown()) shown.push_back(award);
    return shown;
}

// Skips inactive cells, which are left over from an earlier, larger award and do not belong to the
// present one.
std::vector<int> ShownCells(const AwardPop& award) {
    std::vector<int> ids;
    for (const auto& cell : award.commItemList)
        if (cell->Owner().ActiveSelf()) ids.push_back(cell->Id());
    return ids;
}

class AwardPopTest : public ::testing::Test {
protected:
    MenuWorld menu;
};

TEST_F(AwardPopTest, ListsEveryItemAndFliesTheSummedCurrenciesOnClose) {
    menu.pages->ShowAward({11004, 11003, 11004, 12001}, {20, 5, 30, 1});
    auto shown = ShownAwards(*menu.pages);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ((std::vector<int>{11004, 11003, 11004, 12001}), ShownCells(*shown[0]));
    // The two 11004 entries keep separate cells, but their counts are summed for the flight: 20 +
    // 30 = 50. Id 12001 adds to neither total.
    EXPECT_EQ(50, shown[0]->diamondNum);
    EXPECT_EQ(5, shown[0]->coinNum);

    // Reward texts, and a smaller award in the same pop-up: the extra cells stay made but hidden.
    shown[0]->Close();
    // Each text joins id and count with an underscore, so "11005_3" means three of 11005.
    menu.pages->ShowAward(std::vector<std::string>{"11005_3", "11016_1"});
    shown = ShownAwards(*menu.pages);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ((std::vector<int>{11005, 11016}), ShownCells(*shown[0]));
    EXPECT_EQ(4u, shown[0]->commItemList.size());
    // The same object held 50 diamonds for the previous award, so this also shows that the totals
    // are reset on each opening.
    EXPECT_EQ(0, shown[0]->diamondNum);
    EXPECT_EQ(1u, menu.pages->SystemPopups().size()) << "the closed pop-up was used again";

    // An empty award shows no cell.
    shown[0]->Close();
    menu.pages->ShowAward(std::vector<int>{}, std::vector<int>{});
    EXPECT_TRUE(ShownCells(*ShownAwards(*menu.pages).at(0)).empty());
}

TEST_F(AwardPopTest, AwardsInQuickSuccessionOpenApartAndBackClosesTheTopmostFirst) {
    menu.pages->ShowAward(11004, 10, 0);
    // The first award is still open, so its pop-up cannot be reused and a second one is needed.
    menu.pages->ShowAward(11003, 99, 0);
    auto shown = ShownAwards(*menu.pages);
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(10, shown[0]->diamondNum);
    EXPECT_EQ(99, shown[1]->coinNum);

    menu.PressEscape();
    shown = ShownAwards(*menu.pages);
    ASSERT_EQ(1u, shown.size()) << "Back closes one award";
    EXPECT_EQ(10, shown[0]->diamondNum) << "the later one, drawn on top";
    menu.PressEscape();
    EXPECT_TRUE(ShownAwards(*menu.pages).empty());
}

TEST_F(AwardPopTest, ClosingFliesTheCurrenciesIntoTheShownTopBar) {
    // Counts only active icons, because landed ones are kept inactive for reuse and would
    // otherwise still be found.
    auto flying = [this] {
        int count = 0;
        for (EarnMoneyEffect* icon : menu.world.FindComponents<EarnMoneyEffect>(true))
            count += icon->Owner().ActiveSelf() ? 1 : 0;
        return count;
    };
    menu.pages->ShowAward({11004, 11003}, {50, 1000});
    ShownAwards(*menu.pages).at(0)->Close();
    EXPECT_EQ(0, flying()) << "without a top bar on screen nothing flies";

    menu.pages->ShowTopBar(true, true);
    // DNA is added to show that only coins and diamonds send icons; the expected sum has no third
    // part.
    menu.pages->ShowAward({11004, 11003, 11005}, {50, 1000, 9});
    ShownAwards(*menu.pages).at(0)->Close();
    EXPECT_EQ(TopBar::kFewIcons + TopBar::kManyIcons, flying()) << "3 for 50 diamonds, 20 for 1000 coins, none for DNA";
    menu.Seconds(2);
    EXPECT_EQ(0, flying()) << "every icon has arrived and gone back to the pool";
}

TEST_F(AwardPopTest, TheGameDataReachesTheAwardThroughItsLink) {
    // Goes through the data side's link instead of UIManager. The award must still arrive in this
    // menu's pages, with no set-up beyond MenuWorld.
    GameDataLinks::showAward({11017}, {2});
    auto shown = ShownAwards(*menu.pages);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ((std::vector<int>{11017}), ShownCells(*shown[0]));
}

}  // namespace
}  // namespace mortwake::testing
