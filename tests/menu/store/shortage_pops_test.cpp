/*
 * Tests the two pop-ups shown when something runs short: one turns food cans or a video into
 * energy, the other offers a pack or a video for a missing currency. Stocks, energy and video
 * plays are set to exact values first, then the buttons' methods are called directly. The currency
 * pop-up reports to its caller through two actions, which the fixture records as words in one
 * list, so a test can check which ran and in what order. Test mode makes videos succeed at once;
 * switching it off makes them fail.
 */
#include <gtest/gtest.h>

#include "app/common_item.h"
#include "app/message_pop.h"
#include "app/ui_text.h"
#include "battle_ui/relive_page.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "data/store/store_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "menu/map/map_page.h"
#include "menu/map/stage_info.h"
#include "menu/menu_world.h"
#include "menu/rewards/award_pop.h"
#include "menu/store/energy_pop.h"
#include "menu/store/lack_of_money_pop.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {
namespace {

// True only when all parents are active too, so a button inside a hidden panel counts as not
// shown.
bool Shown(const SceneObject& object) {
    return object.ActiveInHierarchy();
}

int Count(ConsumeType type) {
    return ConsumeDataSystem::GetCount(type);
}

/// Empties a currency and gives `count` of it.
void Hold(ConsumeType type, int count) {
    ConsumeDataSystem::AddData(type, count - Count(type));
}

/// Energy down to `points` from a full bar.
void Energy(int points) {
    // The bar is filled first and then drained by the rest: with a cap of 30, asking for 3 spends
    // 27. This gives the same result whatever energy was left before.
    EnergySystem::ResetEnergyPoint();
    ASSERT_TRUE(EnergySystem::UseEnergyPoint(EnergySystem::maxEnergyPoint() - points));
}

// Popups of all kinds share one list, so the cast picks out the type asked for and skips the
// others and dead references.
template <typename T>
int ShownSystemPops(UIManager& pages) {
    int shown = 0;
    for (const auto& entry : pages.SystemPopups())
        if (auto* pop = dynamic_cast<T*>(entry.TryGet()); pop && pop->IsShown()) ++shown;
    return shown;
}

class EnergyPopTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk = SDKManager::Instance();
        ASSERT_TRUE(sdk);
        sdk->isTest = true;
        // Some tests change the plays left, so each one starts again from three.
        sdk->SetADSNum(EnergyPop::kEnergyAds, 3);
    }
    EnergyPop& Open() {
        EnergyPop* pop = menu.pages->ShowPage<EnergyPop>();
        // An EXPECT, since ASSERT returns without a value and cannot be used in a function that
        // returns a reference.
        EXPECT_TRUE(pop);
        menu.Frames(2);
        return *pop;
    }
    MenuWorld menu;
    SDKManager* sdk = nullptr;
};

TEST_F(EnergyPopTest, OpensOnVegetablesAndEnablesOnlyTheCansHeldAndTheVideoWhilePlaysLast) {
    // No vegetables but two cans of beef, so one food button must be disabled and the other
    // enabled.
    Hold(ConsumeType::CannedVeg, 0);
    Hold(ConsumeType::CannedBeef, 2);
    EnergyPop& pop = Open();
    EXPECT_EQ(ConsumeType::CannedVeg, pop.curConsumData->Type());
    EXPECT_EQ("+1", pop.converNumTxt->text);
    EXPECT_TRUE(pop.vegToggle->IsOn());
    EXPECT_FALSE(pop.getBtn->Interactable()) << "no vegetables held";
    EXPECT_TRUE(pop.getBtn2->Interactable());
    EXPECT_TRUE(Shown(pop.getBtn->Owner())) << "both food buttons stay on screen";
    EXPECT_EQ("X2", pop.beef->count->text);
    EXPECT_EQ("Watch_AD", pop.adsBtnTxt->key);
    EXPECT_TRUE(pop.watchBtn->Interactable());

    // Choosing beef, then opening again, comes back to vegetables.
    pop.beef->Owner().Parent()->GetComponent<Toggle>()->SetIsOn(true);
    // The two toggles exclude each other: choosing beef switches the vegetables off and changes
    // the points shown from +1 to +2.
    EXPECT_FALSE(pop.vegToggle->IsOn());
    EXPECT_EQ(ConsumeType::CannedBeef, pop.curConsumData->Type());
    EXPECT_EQ("+2", pop.converNumTxt->text);
    pop.Close();
    sdk->isTest = false;  // plays are counted only off the test mode
    sdk->SetADSNum(EnergyPop::kEnergyAds, 0);
    // The page object is used again, so pop still refers to the page just reopened, and its
    // earlier choice of beef must be gone.
    Open();
    EXPECT_EQ("+1", pop.converNumTxt->text);
    EXPECT_EQ("WATCHED", pop.adsBtnTxt->key);
    EXPECT_FALSE(pop.watchBtn->Interactable());
}

TEST_F(EnergyPopTest, StartingAStageWithoutEnergyOpensItOverTheMap) {
    MapPage* map = menu.pages->ShowPage<MapPage>();
    ASSERT_TRUE(map);
    menu.Seconds(0.5f);
    // Set after the map is up and just before the start button, so that the stage is refused for
    // want of energy.
    Energy(0);
    map->stageInfo->BeginGameBtn();
    menu.Frames(2);
    auto* pop = menu.pages->GetPage<EnergyPop>();
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->IsShown());
    EXPECT_TRUE(map->IsShown()) << "the battle did not start";
    // Going back closes the pop-up alone and leaves the map under it.
    pop->OnBack();
    EXPECT_FALSE(pop->IsShown());
    EXPECT_TRUE(map->IsShown());
}

TEST_F(EnergyPopTest, CansAddTheirPointsUpToTheCapAndAreKeptWhenTheBarIsFull) {
    Hold(ConsumeType::CannedVeg, 2);
    Hold(ConsumeType::CannedBeef, 2);
    // The cap is read from the system, so the cases below hold for whatever value it has.
    const int cap = EnergySystem::maxEnergyPoint();
    EnergyPop& pop = Open();

    // The starting role has no recovery talent: a can never doubles.
    Energy(3);
    // The argument picks the can: 1 is vegetables, worth one point, and 2 is beef, worth two. Here
    // 3 + 1 = 4.
    pop.ConvertClick(1);
    EXPECT_EQ(4, EnergySystem::curEnergyPoint());
    EXPECT_EQ(1, Count(ConsumeType::CannedVeg));

    // One point short of the cap, beef's second point is lost.
    Energy(cap - 1);
    // cap - 1 + 2 would pass the cap by one, so the bar stops at the cap, yet the can is still
    // used up.
    pop.ConvertClick(2);
    EXPECT_EQ(cap, EnergySystem::curEnergyPoint());
    EXPECT_EQ(1, Count(ConsumeType::CannedBeef));

    // Full: neither a can nor a video is used.
    const int plays = sdk->GetADSNum(EnergyPop::kEnergyAds);
    pop.ConvertClick(2);
    pop.ShowADS();
    EXPECT_EQ(1, Count(ConsumeType::CannedBeef));
    EXPECT_EQ(plays, sdk->GetADSNum(EnergyPop::kEnergyAds));

    // Out of vegetables, a spend that still reaches the system fails and adds nothing.
    Energy(2);
    // The stock is emptied behind the open page's back, so the click gets past the button's state
    // and must fail in the spending itself.
    Hold(ConsumeType::CannedVeg, 0);
    pop.ConvertClick(1);
    EXPECT_EQ(2, EnergySystem::curEnergyPoint());
}

TEST_F(EnergyPopTest, AVideoAddsOnePointAndUsesAPlayAndAFailedOneAddsNothing) {
    Energy(2);
    EnergyPop& pop = Open();
    // In test mode the video is answered within the call: 2 + 1 = 3.
    pop.ShowADS();
    EXPECT_EQ(3, EnergySystem::curEnergyPoint());

    sdk->isTest = false;  // no advert service answers on this machine: a failure
    pop.ShowADS();
    // Leaves time for an answer that arrives after the call, so a late reward would be seen.
    menu.Frames(2);
    EXPECT_EQ(3, EnergySystem::curEnergyPoint());
}

class LackOfMoneyPopTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk = SDKManager::Instance();
        ASSERT_TRUE(sdk);
        sdk->isTest = true;
        sdk->SetADSNum(LackOfMoneyPop::kLackAds, 3);
        // The actions need an owner object, so one is made that lives in the test's world.
        owner = &menu.world.CreateObject("Asker");
    }
    // Within this fixture the name hides the free Shown() above. Returns the first pop-up of this
    // kind on screen, or null.
    LackOfMoneyPop* Shown() const {
        for (const auto& entry : menu.pages->SystemPopups())
            if (auto* pop = dynamic_cast<LackOfMoneyPop*>(entry.TryGet()); pop && pop->IsShown()) return pop;
        return nullptr;
    }
    // Both actions write to the same list, which keeps their order visible.
    Action<bool> BuyBack() {
        return {owner, [this](bool gained) { answers.push_back(gained ? "gained" : "failed"); }};
    }
    Action<> RefreshBack() {
        return {owner, [this] { answers.push_back("refresh"); }};
    }
    MenuWorld menu;
    SDKManager* sdk = nullptr;
    SceneObject* owner = nullptr;
    std::vector<std::string> answers;
};

TEST_F(LackOfMoneyPopTest, AReviveShortageOffersItsPackAndNoVideoAndPaysThePackOnceBought) {
    Hold(ConsumeType::ReliveCoin, 0);
    Hold(ConsumeType::Diamond, 0);
    // Nothing is held, so the whole wanted amount is lacking: 1.9 becomes 1.
    menu.pages->ShowLackOfMoney(ConsumeType::ReliveCoin, 1.9f, BuyBack(), RefreshBack());
    LackOfMoneyPop* pop = Shown();
    ASSERT_TRUE(pop);
    EXPECT_EQ(1, pop->lacknum) << "the wanted amount is cut to a whole number";
    ASSERT_TRUE(pop->storeData);
    EXPECT_EQ(26015, pop->storeData->itemID);
    EXPECT_TRUE(pop->buybtn->Owner().ActiveSelf());
    EXPECT_FALSE(pop->adsBtn->Owner().ActiveSelf());
    EXPECT_NE(std::string::npos, pop->tip->text.find('\n')) << "the sentence names the pack: " << pop->tip->text;

    // Short of diamonds for the pack: the caller hears of it, the pop-up stays.
    pop->BuyClick();
    // A refused purchase reports the failure without asking for a refresh, as no stock has
    // changed.
    EXPECT_EQ((std::vector<std::string>{"failed"}), answers);
    EXPECT_TRUE(pop->IsShown());
    EXPECT_EQ(0, Count(ConsumeType::ReliveCoin));

    // The exact price of the pack, so the diamonds must end at 0.
    Hold(ConsumeType::Diamond, 30);
    answers.clear();
    pop->BuyClick();
    // The refresh comes before the result, so the caller's labels are already up to date when it
    // carries on.
    EXPECT_EQ((std::vector<std::string>{"refresh", "gained"}), answers);
    EXPECT_EQ(1, Count(ConsumeType::ReliveCoin));
    EXPECT_EQ(0, Count(ConsumeType::Diamond));
    EXPECT_FALSE(pop->IsShown());
    EXPECT_EQ(1, ShownSystemPops<AwardPop>(*menu.pages));
}

TEST_F(LackOfMoneyPopTest, TheRevivePageShortOfCoinsOffersThePackAndRedrawsItsCountOnceBought) {
    Hold(ConsumeType::ReliveCoin, 0);
    Hold(ConsumeType::Diamond, 30);
    RelivePage* revive = menu.pages->ShowPage<RelivePage>();
    ASSERT_TRUE(revive);
    // The page asks for the coin itself here, so this covers its own actions instead of the
    // recorded ones.
    revive->ExchangeClick();
    LackOfMoneyPop* pop = Shown();
    ASSERT_TRUE(pop);
    EXPECT_EQ(1, pop->lacknum);
    pop->BuyClick();
    EXPECT_EQ(1, Count(ConsumeType::ReliveCoin));
    // The count must be redrawn by the refresh action, as the test makes no such call.
    EXPECT_EQ(std::to_string(revive->reliveNum) + "/1", revive->reliveCoinNumTxt->text);
}

TEST_F(LackOfMoneyPopTest, AReviveShortageClosesAtTheFirstClose) {
    Hold(ConsumeType::ReliveCoin, 0);
    // Empty actions are allowed. This shortage has no video to offer, so there is no second step
    // and the first close really closes.
    menu.pages->ShowLackOfMoney(ConsumeType::ReliveCoin, 1, {}, {});
    LackOfMoneyPop* pop = Shown();
    ASSERT_TRUE(pop);
    pop->OnBack();
    EXPECT_FALSE(pop->IsShown());
}

TEST_F(LackOfMoneyPopTest, ACoinShortageOffersAVideoOnTheFirstCloseThatGivesAThousandCoins) {
    Hold(ConsumeType::Coin, 200);
    // Shown directly, because ShowLackOfMoney() answers a coin shortage with a tip alone.
    LackOfMoneyPop* pop = menu.pages->ShowPage<LackOfMoneyPop>(
        true, [&](LackOfMoneyPop& shown) { shown.SetBuyType(ConsumeType::Coin, 5000, BuyBack(), RefreshBack()); });
    ASSERT_TRUE(pop);
    // What is missing is the wanted amount less the stock: 5000 - 200 = 4800. The video gives a
    // fixed 1000, whatever is missing.
    EXPECT_EQ(4800, pop->lacknum);
    EXPECT_EQ(1000, pop->adsNum);
    EXPECT_FALSE(pop->adsContentTran->ActiveSelf()) << "the video panel waits for the first close";

    // The first close does not close: it swaps the content for the video panel.
    pop->OnBack();
    EXPECT_TRUE(pop->IsShown());
    EXPECT_TRUE(pop->adsContentTran->ActiveSelf());
    EXPECT_FALSE(pop->content->ActiveSelf());
    EXPECT_NEAR(0, pop->adsContentTran->LocalScale().x, 1e-4) << "it grows in from nothing";
    // Half a second is enough for the panel to reach its full size.
    menu.Seconds(0.5f);
    EXPECT_NEAR(1, pop->adsContentTran->LocalScale().x, 1e-4);

    pop->ADSClick();
    // 200 held and 1000 from the video make 1200, still short of the 5000 wanted, yet the caller
    // is told that something was gained.
    EXPECT_EQ(1200, Count(ConsumeType::Coin));
    EXPECT_EQ((std::vector<std::string>{"refresh", "gained"}), answers);
    EXPECT_FALSE(pop->IsShown());
}

TEST_F(LackOfMoneyPopTest, WithoutVideosLeftOrWhenTheVideoFailsNothingIsGiven) {
    Hold(ConsumeType::Diamond, 0);
    sdk->isTest = false;  // plays are counted, and no advert service answers on this machine
    // Without plays left the video button is hidden, and the first close closes at once.
    sdk->SetADSNum(LackOfMoneyPop::kLackAds, 0);
    LackOfMoneyPop* pop = menu.pages->ShowPage<LackOfMoneyPop>(
        true, [&](LackOfMoneyPop& shown) { shown.SetBuyType(ConsumeType::Diamond, 50, BuyBack(), {}); });
    ASSERT_TRUE(pop);
    EXPECT_FALSE(pop->adsBtn->Owner().ActiveSelf());
    pop->OnBack();
    EXPECT_FALSE(pop->IsShown()) << "no second step without a video";

    sdk->SetADSNum(LackOfMoneyPop::kLackAds, 3);
    pop = menu.pages->ShowPage<LackOfMoneyPop>(
        true, [&](LackOfMoneyPop& shown) { shown.SetBuyType(ConsumeType::Diamond, 50, BuyBack(), {}); });
    // With plays available again, this close leads to the video panel, from which the video is
    // started.
    pop->OnBack();
    pop->ADSClick();
    menu.Frames(2);
    EXPECT_EQ(0, Count(ConsumeType::Diamond));
    // A failed video calls neither action and leaves the pop-up open, unlike a refused pack
    // purchase, which reports the failure.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(pop->IsShown());
}

// For these three currencies the request ends without this pop-up, though none of them is covered.
TEST_F(LackOfMoneyPopTest, OtherShortagesOnlyTellTheirTip) {
    Hold(ConsumeType::Coin, 0);
    menu.pages->ShowLackOfMoney(ConsumeType::Coin, 500, {}, {});
    menu.pages->ShowLackOfMoney(ConsumeType::DNA, 5, {}, {});
    menu.pages->ShowLackOfMoney(ConsumeType::Money, 6, {}, {});
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace mortwake::testing
