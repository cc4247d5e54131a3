/*
 * Checks the prop table with its saved text, and the pick-ups a battle throws out, lays down and
 * hands to the player. The table is static, so the first fixture resets it around each test and
 * gives it a fresh save folder. The second sets up a battle with a pool of reusable pick-ups:
 * creating a drop brings one out of NONE, thrown ones stay dormant for their Delay, laid ones are
 * active at once, and taking or recycling returns them to NONE.
 */
#include "stage/prop_manager.h"

#include <gtest/gtest.h>

#include "../battle/battle_fixture.h"
#include "app/scene_constants.h"
#include "app/ui_manager.h"
#include "battle_ui/fighting_page.h"
#include "data/battle_kinds.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "stage/fighting_data_manager.h"
#include "stage/prop_data_manager.h"
#include "support/temp_folder.h"

namespace mortwake::testing {
namespace {

/// The shipped prop table over a fresh save.
class PropTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the reset, so that the table loaded afterwards reads and writes
        // this test's save.
        Files::SetSaveFolder(folder.Path());
        PropDataManager::Reset();
    }
    // Props live in static storage; without this the next test would start with the states and
    // counts changed here.
    void TearDown() override { PropDataManager::Reset(); }
    TempFolder folder;
    // Declared after the folder because members are built in that order and this one needs the
    // folder's path.
    std::unique_ptr<Preferences> store = Preferences::Open(folder.Path());
};

TEST_F(PropTableTest, AFirstRunUnlocksTwoPropsAndALaterRunReadsTheSavedStateBackById) {
    ASSERT_EQ(10u, PropDataManager::Props().size());
    EXPECT_EQ("false", store->GetText(PropDataManager::kFirstRunKey));
    for (const auto& prop : PropDataManager::Props()) {
        const bool granted = prop->itemID == 28001 || prop->itemID == 28003;
        EXPECT_EQ(granted ? PropState::待制作 : PropState::未解锁, prop->State) << prop->itemID;
    }
    const std::string saved = store->GetText("DATAS_GlobalData.PropSaveKey");
    EXPECT_EQ(0u, saved.find(R"({"ID":28001,"isNew":true,"State":1,"Count":0})")) << saved;
    // Ten records, one to a line and no line break after the last, give nine.
    EXPECT_EQ(9, std::count(saved.begin(), saved.end(), '\n'));
    // Compares addresses: the item table and the prop table must share one object, so a change
    // made through either is seen by both.
    EXPECT_EQ(ItemBaseDataManage::GetData(28005), static_cast<ItemBaseData*>(PropDataManager::GetPropData(28005)));

    // A later run: a record of a prop that left the table is read past and gone at the next save.
    store->SetText("DATAS_GlobalData.PropSaveKey", R"({"ID":28002,"isNew":false,"State":3,"Count":4})"
                                                   "\n"
                                                   R"({"ID":29999,"isNew":false,"State":2,"Count":7})");
    PropDataManager::Reset();
    PropData* shock = PropDataManager::GetPropData(28002);
    ASSERT_TRUE(shock);
    EXPECT_EQ(PropState::待领取, shock->State);
    EXPECT_EQ(4, shock->Count);
    EXPECT_FALSE(shock->isNew);
    EXPECT_EQ(PropState::未解锁, PropDataManager::GetPropData(28001)->State);  // no record: the table's value
    // Takes the count from 4 to 3 and saves. The text is written from the props in the table,
    // which is why the record of 29999 disappears.
    PropDataManager::UseProp(28002);
    EXPECT_EQ(3, shock->Count);
    EXPECT_EQ(std::string::npos, store->GetText("DATAS_GlobalData.PropSaveKey").find("29999"));
}

TEST_F(PropTableTest, UsingAPropNoneIsLeftOfOrAnUnknownIdChangesAndSavesNothing) {
    // Loads the table before the marker text goes in; otherwise the save of the first run could
    // overwrite the marker and look like a save by the calls under test.
    PropDataManager::Props();
    store->SetText("DATAS_GlobalData.PropSaveKey", "untouched");
    PropDataManager::UseProp(28004);  // Count 0
    PropDataManager::Unlock(12345);
    PropDataManager::RemoveNewTag(12345);
    EXPECT_EQ("untouched", store->GetText("DATAS_GlobalData.PropSaveKey"));
    EXPECT_EQ(0, PropDataManager::GetPropData(28004)->Count);
    EXPECT_FALSE(PropDataManager::GetPropData(12345));
}

/// A battle on stage 1-1 with the shipped fighting page, the pick-up pool, and a player that can touch pick-ups.
class DropPickUpTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Files::SetSaveFolder(folder.Path());
        PlayerDataSystem::Player();
        battle = FightingDataManager::Instance();
        battle->StageInit(*StageDataSystem::GetData(1));
        SceneObject& body = player->Owner();
        body.SetTag("Player");
        body.SetLayer(PhysicsLayer::PLAYER);
        body.SetPosition({0, 0, 20});
        // As the player's template has it: a solid box moved by its transform, no body.
        auto& box = body.AddComponent<BoxCollider>();
        box.size = {0.6f, 1.8f, 0.6f};
        box.center = {0, 0.9f, 0};
        UIManager::Instance()->ShowPage<FightingPage>(false, [](FightingPage& shown) { shown.GameStartShow(); });
        drops = PropManager::Instance();
        ASSERT_TRUE(drops);
        point = &world.CreateObject("DeathPoint");
        Step();
    }

    // Counts dormant and active pick-ups alike; only NONE means that one is free in the pool.
    int InPlay(DropType kind) const {
        int count = 0;
        for (const Ref<DropProp>& drop : drops->pool)
            count += drop->Type == kind && drop->state() != GamePropState::NONE;
        return count;
    }
    DropProp* Last() const { return drops->pool.back().TryGet(); }
    /// The pick-up carrying `kind` that came into play last.
    DropProp* Playing(DropType kind) const {
        for (auto drop = drops->pool.rbegin(); drop != drops->pool.rend(); ++drop)
            if ((*drop)->Type == kind && (*drop)->state() != GamePropState::NONE) return drop->TryGet();
        return nullptr;
    }
    // The division is cut to whole frames and one is added, so the steps never cover less than the
    // time asked for.
    void Play(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }

    FightingDataManager* battle = nullptr;
    PropManager* drops = nullptr;
    SceneObject* point = nullptr;
};

TEST_F(DropPickUpTest, ThePoolHoldsThreeHiddenOfEachKindAndGrowsAKindOnlyWhenAllOfItAreInUse) {
    ASSERT_EQ(48u, drops->pool.size());
    for (const Ref<DropProp>& drop : drops->pool) {
        EXPECT_EQ(GamePropState::NONE, drop->state());
        EXPECT_FALSE(drop->Owner().ActiveSelf());
    }
    point->SetPosition({3, 0, 0});
    // Three coins come from the pool and the fourth finds none free, so the pool grows from 48 to
    // 49 and the new coin stands at its end, where Last looks.
    for (int i = 0; i < 4; ++i) drops->CreateDropProp(FightingDataManager::kCoinId, *point, DropMode::MONSTER);
    EXPECT_EQ(49u, drops->pool.size());
    EXPECT_EQ(DropType::GOLD, Last()->Type);
    EXPECT_EQ(4, InPlay(DropType::GOLD));
    EXPECT_NEAR(PropManager::kMonsterLift, Last()->Owner().Position().y, 1e-4f);  // before its first step
    drops->CreateDropProp(999999, *point, DropMode::MONSTER);                     // no pick-up kind: nothing
    EXPECT_EQ(49u, drops->pool.size());
    drops->RecycleDrops();
    EXPECT_EQ(0, InPlay(DropType::GOLD));
}

TEST_F(DropPickUpTest, AKilledEnemyThrowsOutWhatItsDropTableDrawsWithTheSameSeed) {
    Random::Shared().Seed(7);
    const std::vector<int> expected = battle->GetRandomDrop(StagePropTargetType::Normal, 0);
    ASSERT_FALSE(expected.empty());
    std::map<DropType, int> kinds;
    for (int id : expected) ++kinds[FightingDataManager::ItemIDToDropType(id)];
    // The same seed replays the same draws, so ShowDropItems must arrive at the ids already in
    // expected. A draw from the shared generator ahead of the table's own would shift the sequence
    // and break the match.
    Random::Shared().Seed(7);
    drops->ShowDropItems(*point, StagePropTargetType::Normal, 0);
    for (auto [kind, count] : kinds) EXPECT_EQ(count, InPlay(kind)) << static_cast<int>(kind);
}

TEST_F(DropPickUpTest, ALaidCoinIsTakenOnTouchAndBookedButAFlyingOneIsNot) {
    // Thrown, it stays dormant for its Delay: touching it then takes nothing.
    point->SetPosition({0, -1.2f, 20});
    drops->CreateDropProp(FightingDataManager::kCoinId, *point, DropMode::MONSTER);
    DropProp* flying = Playing(DropType::GOLD);
    ASSERT_TRUE(flying);
    // Keeps the throw from carrying the coin away, so that it stays on the player while still
    // dormant.
    flying->Owner().GetComponent<RigidBody>()->isKinematic = true;
    flying->Owner().SetPosition({0, 0, 20});
    Step(2);
    EXPECT_EQ(GamePropState::DORMANT, flying->state());
    EXPECT_EQ(0, battle->dropCoinNum);
    drops->RecycleDrops();

    point->SetPosition({0, 0, 20});
    // PLACED skips the dormant time, so the same coin at the same spot is taken within a few
    // frames.
    drops->CreateDropProp(FightingDataManager::kCoinId, *point, DropMode::PLACED);
    DropProp* laid = Playing(DropType::GOLD);
    ASSERT_TRUE(laid);
    EXPECT_EQ(GamePropState::ACTIVATE, laid->state());
    Step(3);
    EXPECT_EQ(GamePropState::NONE, laid->state());
    EXPECT_FALSE(laid->Owner().ActiveSelf());
    EXPECT_GT(battle->dropCoinNum, 0);
}

TEST_F(DropPickUpTest, InSniperModeADropIsTakenByItselfAfterItsDelayAndAPropReachesThePlayersBag) {
    scene->ChangeGameMode(GameMode::SnipeMode);
    // Far from the player at {0, 0, 20}, so a touch cannot be what collects the drop.
    point->SetPosition({30, 0, 0});
    drops->CreateDropProp(28001, *point, DropMode::CHEST);
    DropProp* grenade = Playing(DropType::ANTITANK_GRENADE);
    ASSERT_TRUE(grenade);
    Play(grenade->Delay * 0.5f);
    EXPECT_EQ(GamePropState::DORMANT, grenade->state());
    // The two calls together run a little past the full Delay; after the first half alone the
    // grenade must still be dormant.
    Play(grenade->Delay * 0.5f + 0.2f);
    EXPECT_EQ(GamePropState::NONE, grenade->state());
    EXPECT_EQ(1, player->propIds[28001]);
}

}  // namespace
}  // namespace mortwake::testing
