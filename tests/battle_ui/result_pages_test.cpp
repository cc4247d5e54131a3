/*
 * Drives the pages that end or interrupt a battle by calling their click and back handlers
 * directly, then reads the coin count, the page manager and the time scale to see what each one
 * did. A battle is started with StageInit, settled with SettleGame or by the game over page, and
 * shown by a page that takes its figures from the battle manager, so that order matters. One
 * fixture gets advert answers inside the click itself; the other leaves an advert card open, so
 * that a test can act while the answer is still due.
 */
#include <gtest/gtest.h>

#include "app/common_item.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle_ui/earn_money_effect.h"
#include "battle_ui/fighting_page.h"
#include "battle_ui/game_over_page.h"
#include "battle_ui/pause_pop.h"
#include "battle_ui/pause_target_child.h"
#include "battle_ui/relive_page.h"
#include "battle_ui/settle_page.h"
#include "battle_ui/settle_target_child.h"
#include "battle_ui/stage_info_reward_child.h"
#include "data/items/consume_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/stages/stage_target_data.h"
#include "data/stages/stage_target_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "desktop/local_publisher.h"
#include "engine/platform/application.h"
#include "engine/platform/bridge.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "sdk/manager/sdk_manager.h"
#include "sdk/sdk_fixture.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// The tests run at 45 frames a second, so a wait of 1.5 s comes to about 68 frames.
constexpr float kFrame = 1.0f / 45;
constexpr int kFirstStage = 1;

/// A battle on the first stage with its root, a player and the page manager, on a fresh save; adverts answer at
/// once unless a test holds them.
class ResultPagesTest : public ::testing::Test {
protected:
    // The save is opened on the temporary folder before the managers are asked for, and the scene
    // has its player and its Playing state before StageInit starts the battle on the first stage's
    // data.
    void SetUp() override {
        Application::SetScreenSize({1280, 720});
        store = Preferences::Open(folder.Path());
        pages = UIManager::Instance();
        ASSERT_TRUE(pages);
        SceneObject& root = world.CreateObject("GameScene");
        scene = &root.AddComponent<GameScene>();
        SceneObject& body = world.CreateObject("Player");
        player = &body.AddComponent<Player>();
        scene->player = player;
        scene->SetGameState(GamePlayingState::Playing);
        battle = FightingDataManager::Instance();
        stage = StageDataSystem::GetData(kFirstStage);
        ASSERT_TRUE(stage);
        battle->StageInit(*stage);
    }
    // Pausing sets the global time scale to 0, and that setting is not part of the world, so it is
    // put back to 1 for the next test.
    void TearDown() override { Time::SetScale(1); }
    // Runs whole frames, so a wait is rounded up to the next frame. Input is opened before the
    // world steps, and the frame length handed to the world stays the same whatever the time scale
    // is.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            Input::BeginFrame();
            world.Step(kFrame);
        }
    }
    // Asks about the whole hierarchy, so a button that is on under a hidden parent counts as
    // hidden, and so does an unset reference.
    static bool Shown(const Ref<Button>& button) { return button && button->Owner().ActiveInHierarchy(); }
    int Coins() const { return ConsumeDataSystem::GetCount(ConsumeType::Coin); }

    // Both callbacks are handed over in the setup function given to ShowPage, each with the scene
    // as its owner. The first counts a revive, the second a refusal, and opening the page again
    // sets them anew.
    RelivePage* OpenRelive() {
        return pages->ShowPage<RelivePage>(false, [this](RelivePage& page) {
            page.SetCallBack({scene, [this] { ++revived; }}, {scene, [this] { ++gaveUp; }});
        });
    }

    // Members are destroyed in reverse order: the world goes first, then the store, and the folder
    // last, so the store's files still have their folder while it closes.
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    UIManager* pages = nullptr;
    GameScene* scene = nullptr;
    Player* player = nullptr;
    FightingDataManager* battle = nullptr;
    // A pointer to the stage record itself, so a test that changes the play type through it
    // changes what the battle and the pages read.
    StageData* stage = nullptr;
    int revived = 0;
    int gaveUp = 0;
};

// With the scale at 0 a countdown in scaled time would stand still, so the falling TimeLeft shows
// that the page counts unscaled seconds.
TEST_F(ResultPagesTest, TheReviveCountdownRunsInRealTimeAndThenGivesUp) {
    Time::SetScale(0);  // as under a paused battle
    RelivePage* page = OpenRelive();
    ASSERT_TRUE(page && page->IsShown());
    EXPECT_EQ(page->reliveCoinNumTxt->text, "1/0");
    // The countdown is 15 s long: 11.8 s of frames leave 3.2 s, and Quick takes one more second
    // off. The tolerance of 0.05 covers a frame or two of rounding, a frame being about 0.022 s.
    Step(11.8f);
    page->Quick();  // 3.2 s left: 2.2
    EXPECT_NEAR(page->TimeLeft(), 2.2f, 0.05f);
    // This leaves about 0.2 s. If Quick took its full second here, the time would drop below zero
    // and the page would give up too early.
    Step(2.0f);
    page->Quick();  // under a second left: nothing
    EXPECT_GT(page->TimeLeft(), 0);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(gaveUp, 0);
    // Half a second is more than the 0.2 s left, so the time runs out by itself and the give-up
    // callback must have run exactly once.
    Step(0.5f);
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(revived, 0);
}

TEST_F(ResultPagesTest, AWatchedAdvertRevivesAndUsesUpTheBattlesRevive) {
    // The number of revives left is kept on the fighting page, so that page has to exist before
    // the advert is watched. The revive page lowers the count there, from 1 to 0.
    FightingPage* fight = pages->CreatPage<FightingPage>();
    ASSERT_TRUE(fight);
    fight->reliveNum = 1;
    RelivePage* page = OpenRelive();
    // The advert answers within this call, so the results can be checked without running a frame.
    page->ADSBtnClick();
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(gaveUp, 0);
    EXPECT_EQ(fight->reliveNum, 0);
    EXPECT_FALSE(page->IsShown());

    // The next opening starts over; the back key gives up.
    OpenRelive();
    // The page manager hands out the same page object on the second opening, which is why the
    // earlier pointer still serves. The countdown has to be running again although the first offer
    // ended with a revive.
    EXPECT_TRUE(page->IsTimeCD());
    page->OnBack();
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(revived, 1);
}

TEST_F(ResultPagesTest, TheGameOverPageSettlesOnceAndOpensTheSettlementOnce) {
    const int before = Coins();
    // The first entry is the coin reward. It must be above zero, or the checks below that it is
    // paid once would also pass if nothing were paid.
    const int reward = battle->GetRewardSettleReslut().at(0);
    ASSERT_GT(reward, 0);
    // SetSuccess runs while the page is being opened and settles the battle, so the coins are
    // already in the account when ShowPage returns.
    GameOverPage* over = pages->ShowPage<GameOverPage>(false, [](GameOverPage& page) { page.SetSuccess(true); });
    ASSERT_TRUE(over);
    EXPECT_TRUE(battle->gameSuccess());
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_TRUE(over->success->ActiveSelf());
    EXPECT_FALSE(over->failed->ActiveSelf());
    // The second press comes before the settlement has had a frame to appear. It must neither open
    // another settlement nor pay again; the two seconds that follow give the change of pages time
    // to finish.
    over->OnBack();
    over->OnBack();
    Step(2);
    SettlePage* settle = pages->GetPage<SettlePage>();
    ASSERT_TRUE(settle && settle->IsShown());
    EXPECT_FALSE(over->IsShown());
    EXPECT_EQ(Coins(), before + reward) << "the settlement shows what was paid and pays it no more";
}

TEST_F(ResultPagesTest, AnEndlessLossReadsFinishedAndAStoryLossFailed) {
    struct Case {
        StagePlayType type;
        const char* key;
    };
    // The loop below writes to the stage record, so the stage's own type is kept here and put back
    // at the end.
    const StagePlayType own = stage->stagePlayType;
    for (const Case& row :
         {Case{StagePlayType::UNLIMITED_HUNTING, "GAME_Finished"}, Case{StagePlayType::Normal, "GAME_FAILED"}}) {
        stage->stagePlayType = row.type;
        GameOverPage* over = pages->ShowPage<GameOverPage>(false, [](GameOverPage& page) { page.SetSuccess(false); });
        // The text key is compared and not the words on screen, so the result does not depend on
        // the language in use.
        EXPECT_EQ(over->failedTxt->key, row.key);
        EXPECT_TRUE(over->failed->ActiveSelf());
        EXPECT_FALSE(over->success->ActiveSelf());
        over->Close();
    }
    stage->stagePlayType = own;
}

TEST_F(ResultPagesTest, TheSettlementPaysHeldPropsAndTheDoubledRewardOnceEach) {
    player->propIds = {{28001, 2}, {28003, 1}};
    battle->dropCoinNum = 15;
    // Settling comes after the props and dropped coins are set, because the reward and the page's
    // cells are worked out from them. The battle's own payment is therefore over before the coin
    // count is taken further down.
    battle->SettleGame(true);
    const std::array<int, 3> reward = battle->GetRewardSettleReslut();
    SettlePage* page = pages->ShowPage<SettlePage>();
    ASSERT_TRUE(page);
    // The player holds two of one prop and one of another: three props, but two cells. The factor
    // is therefore 2, and counting single props would give 3.
    const int propCoins = 2 * stage->chapterID * SettlePage::kCoinsPerPropPerChapter;  // per cell, not per prop
    EXPECT_EQ(page->addCoinNum, propCoins);
    EXPECT_EQ(page->PropCellCount(), 2);
    EXPECT_EQ(page->rewardItemList.at(0)->countTxt->text, std::to_string(reward.at(0)));
    EXPECT_EQ(page->rewardItemList.at(0)->precentTxt->text, "+15");

    Step(1.5f);  // the targets' reveal ends with the double-reward offer
    ASSERT_TRUE(Shown(page->adsBtn));
    EXPECT_TRUE(Shown(page->closeBtn));
    EXPECT_FALSE(Shown(page->ContinueBtn));
    // From here only the page's own payments count. With a reward of 100 and prop coins of 40, the
    // advert would add 100 + 15 + 40 = 155, and leaving adds the 40 for the props once more, 195
    // in all.
    const int before = Coins();
    page->ADSClick();
    EXPECT_EQ(Coins(), before + reward.at(0) + 15 + propCoins);
    EXPECT_TRUE(page->IsDoubled());
    EXPECT_TRUE(Shown(page->ContinueBtn));
    EXPECT_FALSE(Shown(page->adsBtn));
    Step(3.5f);  // the props turn into coins; the coin cell keeps the doubled amount
    // The 15 dropped coins are not part of this figure, as they have their own "+15" text. With
    // the same 100 and 40, the cell reads 2 * (100 + 40) = 280.
    EXPECT_EQ(page->rewardItemList.at(0)->countTxt->text, std::to_string(2 * (reward.at(0) + propCoins)));

    page->ConfirmClick();
    EXPECT_EQ(Coins(), before + reward.at(0) + 15 + 2 * propCoins);
    EXPECT_FALSE(page->IsShown());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(pages->GetPage<LoadingPage>());
}

TEST_F(ResultPagesTest, ALostStageShowsOnlyWhatWasPaidAndOffersNoAdvert) {
    battle->dropCoinNum = 15;
    battle->SettleGame(false);
    SettlePage* page = pages->ShowPage<SettlePage>();
    EXPECT_FALSE(page->rewardItemList.at(0)->Owner().ActiveSelf());
    EXPECT_FALSE(page->rewardItemList.at(2)->Owner().ActiveSelf());
    // The buttons come up when the reveal ends, so a missing advert button means something only
    // after this wait.
    Step(1.5f);
    EXPECT_FALSE(Shown(page->adsBtn));
    EXPECT_TRUE(Shown(page->ContinueBtn));
    // Taken after SettleGame, so the loss has already been paid for and leaving the page must add
    // nothing.
    const int before = Coins();
    page->ConfirmClick();
    EXPECT_EQ(Coins(), before);
}

TEST_F(ResultPagesTest, TheTargetBarsFillByProgressAndATimeTargetByItsShareOfTheLimit) {
    // Seconds taken against a limit: the bar is the limit over the time, so a quick finish shows full.
    struct Case {
        float taken;
        float bar;
    };
    // The limit is 180 s: 360 s taken gives 180 / 360 = 0.5, while 90 s would give 2 and is held
    // at 1. A time of 0 must also show a full bar and not fail on the division.
    for (const Case& c : {Case{0, 1}, Case{90, 1}, Case{360, 0.5f}}) {
        SCOPED_TRACE(c.taken);
        SettleTargetChild* time = nullptr;
        for (int id : stage->targetID) {
            StageTargetData* target = StageTargetSystem::GetTargetData(id);
            ASSERT_TRUE(target);
            // Progress is written to the shared target records before the page opens, because the
            // page fills its bars from them. Targets of other types get 0, so their bars must be
            // empty.
            target->curnum = target->targetType == StageTargetType::LimtedTime ? c.taken : 0;
        }
        SettlePage* page = pages->ShowPage<SettlePage>();
        for (const Ref<SettleTargetChild>& row : page->targetList) {
            ASSERT_TRUE(row && row->targetData);
            if (row->targetData->targetType == StageTargetType::LimtedTime) {
                time = row.TryGet();
            } else {
                EXPECT_EQ(row->finishBar->Value(), 0) << "a count not begun";
            }
        }
        ASSERT_TRUE(time) << "the first stage has a time target";
        EXPECT_FLOAT_EQ(time->finishBar->Value(), c.bar);
        // Closed so that the next case opens the page again and its bars are filled from the new
        // times.
        page->Close();
    }
}

TEST_F(ResultPagesTest, TheGiftGunIsGivenOnceAndOnlyThePropCellsTurnIntoCoins) {
    // SetUp has already begun the first stage, so the battle is started again on the gift stage
    // before props are given and the win is settled.
    stage = StageDataSystem::GetData(SettlePage::kGiftStage);
    battle->StageInit(*stage);
    player->propIds = {{28001, 1}};
    battle->SettleGame(true);
    SettlePage* page = pages->ShowPage<SettlePage>();
    ASSERT_EQ(page->dropItems.size(), 2u);  // the prop, then the gun
    // This moment falls after the reveal and during the coins' flight. Together with the 1.3 s
    // below it makes 3.5 s, by which time the prop's cell has been switched off.
    Step(2.2f);
    EXPECT_EQ(world.FindComponents<EarnMoneyEffect>().size(), 1u) << "one coin flies for the one prop cell";
    Step(1.3f);
    EXPECT_FALSE(page->dropItems.at(0)->Owner().ActiveSelf()) << "the prop flew off as coins";
    EXPECT_TRUE(page->dropItems.at(1)->Owner().ActiveSelf()) << "the gift gun's cell stays";
    EXPECT_EQ(page->addCoinNum, stage->chapterID * SettlePage::kCoinsPerPropPerChapter);
    page->ConfirmClick();
    WeaponBaseData* gift = WeaponDataSystem::GetData(SettlePage::kGiftGun);
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->IsUnlock());

    // Won again, the stage shows no gun.
    player->propIds.clear();
    // With the held props cleared, a cell could only come from the gun. Since the gun is unlocked
    // by now, the list must come out empty.
    battle->StageInit(*stage);
    battle->SettleGame(true);
    pages->ShowPage<SettlePage>();
    EXPECT_TRUE(page->dropItems.empty());
}

TEST_F(ResultPagesTest, LeavingAnEndlessBattleFromThePauseEndsItThroughTheGameOverPage) {
    // The type is changed before StageInit, so the battle begins as an endless one and leaving it
    // counts as a finish.
    stage->stagePlayType = StagePlayType::UNLIMITED_HUNTING;
    battle->StageInit(*stage);
    FightingPage* fight = pages->ShowPage<FightingPage>(false, [](FightingPage& page) { page.GameStartShow(); });
    fight->PauseGame();
    PausePop* pause = pages->ShowPage<PausePop>();
    pause->ExitClick();
    GameOverPage* over = pages->GetPage<GameOverPage>();
    ASSERT_TRUE(over && over->IsShown());
    EXPECT_EQ(over->failedTxt->key, "GAME_Finished");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // An endless battle goes to the game over page first, so loading must not have begun. Leaving
    // a story stage, tested last in this fixture, goes straight to loading.
    EXPECT_FALSE(pages->GetPage<LoadingPage>());
}

TEST_F(ResultPagesTest, ThePauseStarsOnlyCountingTargetsThatAreAlreadyMet) {
    struct Case {
        StageTargetType type;
        float goal;
        float progress;
        bool starred;
    };
    SceneObject& line = world.CreateObject("Line");
    auto& child = line.AddComponent<PauseTargetChild>();
    // 20 of 20 and 3 of 1 are met and get a star, 2 of 5 does not. A hit rate of 0.9 against 0.5
    // gets none either, since later misses can still lower it.
    for (const Case& row :
         {Case{StageTargetType::KillNum, 20, 20, true}, Case{StageTargetType::HeadShotNum, 5, 2, false},
          Case{StageTargetType::DoubleKill, 1, 3, true},
          Case{StageTargetType::LimtedTime, 180, 40, false},  // judged only at the end
          Case{StageTargetType::HitPercent, 0.5f, 0.9f, false}}) {
        StageTargetData target;
        target.targetType = row.type;
        target.targetNum = row.goal;
        target.curnum = row.progress;
        EXPECT_EQ(child.Init(target), row.starred) << static_cast<int>(row.type);
    }
}

TEST_F(ResultPagesTest, ThePauseHoldsTheBattleAndItsButtonsDoWhatTheySay) {
    FightingPage* fight = pages->ShowPage<FightingPage>(false, [](FightingPage& page) { page.GameStartShow(); });
    ASSERT_TRUE(fight);
    fight->PauseGame();
    PausePop* pause = pages->ShowPage<PausePop>();
    ASSERT_TRUE(pause && pause->IsShown());
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(pause->exitBtn->Owner().ActiveSelf()) << "leaving opens once stage 1-3 is cleared";
    // A second of frames runs while paused, to show that nothing in the battle sets the scale back
    // to 1.
    Step(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0);

    pause->OnBack();  // the back key resumes as the continue button does
    EXPECT_FALSE(pause->IsShown());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_EQ(scene->GameState(), GamePlayingState::Playing);

    // The clear state is written straight into the save data of stage 1-3. The exit button is
    // decided when the pause page opens, so the page has to be opened again to show it.
    StageDataSystem::GetStoryData(1, 3)->saveData.clearState = StageState::Clear;
    fight->PauseGame();
    pages->ShowPage<PausePop>();
    EXPECT_TRUE(pause->exitBtn->Owner().ActiveSelf());
    const int before = Coins();
    pause->ExitClick();
    EXPECT_EQ(scene->GameState(), GamePlayingState::GameOver);
    EXPECT_FALSE(fight->IsShown());
    EXPECT_FALSE(battle->gameSuccess());
    EXPECT_EQ(Coins(), before) << "leaving a story stage settles nothing";
    EXPECT_TRUE(pages->GetPage<LoadingPage>());
    EXPECT_FALSE(pages->GetPage<GameOverPage>());
}

/// The revive page over the local publisher's adverts, whose card stays up until it is finished.
class PendingAdvertTest : public testing::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        Application::SetScreenSize({1280, 720});
        Bridge::SetServices(std::make_shared<LocalPublisher>(testing::AdvertConfig()));
        SceneObject& object = world.CreateObject("(singleton) SDKManager");
        // The object is kept off while the manager is added and its fields are set, so its
        // start-up work runs at SetActive(true) and finds them filled in.
        object.SetActive(false);
        sdk = &object.AddComponent<SDKManager>();
        sdk->isTest = false;
        sdk->adsVideoNum = std::vector<int>(28, 3);
        object.SetActive(true);
        Frames(3);  // the advert configuration, then the loads
    }
    SDKManager* sdk = nullptr;
    int revived = 0;
    int gaveUp = 0;
};

TEST_F(PendingAdvertTest, WhileTheReviveAdvertIsUndecidedNothingElseEndsTheOffer) {
    UIManager* pages = UIManager::Instance();
    SceneObject& owner = world.CreateObject("Battle");
    RelivePage* page = pages->ShowPage<RelivePage>(false, [&](RelivePage& shown) {
        shown.SetCallBack({&owner, [this] { ++revived; }}, {&owner, [this] { ++gaveUp; }});
    });
    page->ADSBtnClick();
    // The card is looked up in the world after one frame, which gives the publisher time to put it
    // up.
    Frame();
    LocalAdvertCard* card = world.FindComponent<LocalAdvertCard>();
    ASSERT_TRUE(card);
    ASSERT_TRUE(page->IsWaiting());
    EXPECT_FALSE(page->IsTimeCD()) << "the time cannot run out while the advert plays";
    page->OnBack();
    page->Dead();
    page->ADSBtnClick();
    // 900 frames are 20 s at 45 a second, longer than the whole 15 s countdown, so a clock that
    // was still running would have ended the offer.
    Frames(20 * 45);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(gaveUp + revived, 0);

    // The argument says whether the video was watched to the end. Two frames then let the answer
    // reach the page.
    card->Finish(false);
    Frames(2);
    EXPECT_FALSE(page->IsWaiting());
    EXPECT_TRUE(page->IsShown()) << "a video not watched leaves the offer open";
    EXPECT_EQ(gaveUp + revived, 0);
    page->OnBack();
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(revived, 0);
}

TEST_F(PendingAdvertTest, WhileTheDoubleRewardIsUndecidedTheSettlementStays) {
    FightingDataManager* battle = FightingDataManager::Instance();
    battle->StageInit(*StageDataSystem::GetData(kFirstStage));
    battle->SettleGame(true);
    UIManager* pages = UIManager::Instance();
    SettlePage* page = pages->ShowPage<SettlePage>();
    Frames(90);  // the targets' reveal
    ASSERT_TRUE(page->adsBtn->Owner().ActiveInHierarchy());
    // Read after the battle was settled, so the rise checked at the end can come only from the
    // doubled reward.
    const int before = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    page->ADSClick();
    Frame();
    LocalAdvertCard* card = world.FindComponent<LocalAdvertCard>();
    ASSERT_TRUE(card);
    // Both ways out are tried while the answer is due, and both must be ignored. They work again
    // once the card is finished.
    page->ConfirmClick();
    page->OnBack();
    EXPECT_TRUE(page->IsShown()) << "leaving now would pay after the page has gone";
    EXPECT_FALSE(pages->GetPage<LoadingPage>());

    card->Finish(true);
    Frames(2);
    EXPECT_TRUE(page->IsDoubled());
    EXPECT_GT(ConsumeDataSystem::GetCount(ConsumeType::Coin), before);
    page->ConfirmClick();
    EXPECT_FALSE(page->IsShown());
}

}  // namespace
}  // namespace mortwake
