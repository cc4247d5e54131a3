/*
 * Tests the options pop-up: what each control changes, what it stores, and what the pop-up shows
 * afterwards. The controls pass their values on to the audio manager, the language manager and the
 * player's settings, so the tests check the owner, the preferences and the redrawn widgets in
 * turn. The redeem field and the share button also give items, and there the tests compare counts
 * before and after. The last test needs a running battle instead of the menu, since it checks that
 * changes reach the live player and camera.
 */
#include "menu/rewards/option_pop.h"

#include <gtest/gtest.h>

#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_text.h"
#include "battle/base_camera_script.h"
#include "battle/battle_stage.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/globall_data.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/option_list.h"
#include "engine/ui/slider.h"
#include "menu/menu_world.h"
#include "menu/modes/boss_challenge.h"
#include "menu/rewards/award_pop.h"
#include "sdk/publisher/krv_sdk.h"

namespace mortwake::testing {
namespace {

class OptionPopTest : public ::testing::Test {
protected:
    MenuWorld menu;

    // Can be called again after a close, which is how tests see what the pop-up shows on its next
    // opening.
    OptionPop& Open() {
        OptionPop* pop = menu.pages->ShowPage<OptionPop>();
        EXPECT_TRUE(pop && pop->IsShown());
        return *pop;
    }
    Preferences& Store() const { return *Preferences::Current(); }
    static int Diamonds() { return ConsumeDataSystem::GetCount(ConsumeType::Diamond); }
};

TEST_F(OptionPopTest, SensitivityShowsAsAPercentAndIsStoredBetweenFiveAndTwenty) {
    OptionPop& pop = Open();
    // The slider runs from 0 to 1 over the range 5 to 20, so 12.5 sits at (12.5 - 5) / 15 = 0.5
    // and a full slider stores 20.
    EXPECT_FLOAT_EQ(0.5f, pop.sensitivitySlider->Value()) << "12.5 by default";
    EXPECT_EQ("50", pop.sensitivityValueTxt->text);
    pop.sensitivitySlider->SetValue(1);
    EXPECT_FLOAT_EQ(20, Store().GetFloat(LocalRecorderKey::SENSITIVITY_KEY));
    EXPECT_EQ("100", pop.sensitivityValueTxt->text);
    // 0.29f is slightly less than 0.29, so its exact product with 100 falls just short of 29. The
    // label must still read 29, which cutting off the fraction could turn into 28.
    pop.sensitivitySlider->SetValue(0.29f);
    EXPECT_EQ("29", pop.sensitivityValueTxt->text);
}

TEST_F(OptionPopTest, AStoredSensitivityOutOfRangeIsReplacedWhenTheDataLoads) {
    // 30 lies above the top of the range. It is not clamped to 20 but replaced by the default of
    // 12.5, which puts the slider at the middle.
    Store().SetFloat(LocalRecorderKey::SENSITIVITY_KEY, 30);
    OptionPop& pop = Open();
    EXPECT_FLOAT_EQ(12.5f, GloballData::gameSensitivity());
    EXPECT_FLOAT_EQ(0.5f, pop.sensitivitySlider->Value());
}

TEST_F(OptionPopTest, SwitchesAndListsWriteTheirOwnersAndRedraw) {
    OptionPop& pop = Open();
    GameAudioManager* audio = GameAudioManager::Instance();
    ASSERT_TRUE(audio);
    // The starting state is read, not assumed, and the expectations are built from it: music that
    // was on must end as a stored 0 and the text key "BTN_OFF".
    const bool music = audio->GameMusic();
    pop.MusicClick();
    EXPECT_EQ(!music, audio->GameMusic());
    // The fallback of -1 differs from both stored values, so a switch that wrote nothing cannot
    // pass as off.
    EXPECT_EQ(music ? 0 : 1, Store().GetInt(GameAudioManager::kMusicKey, -1));
    EXPECT_EQ(music ? "BTN_OFF" : "BTN_ON", pop.musicBtnTxt->key);
    const bool sound = audio->GameSound();
    pop.SoundClick();
    EXPECT_EQ(!sound, audio->GameSound());
    EXPECT_EQ(sound ? 0 : 1, Store().GetInt(GameAudioManager::kSoundKey, -1));

    // Setting the list's value goes through its change handler, as a player's choice would; the
    // index is the shoot mode itself.
    pop.handleDropdown->SetValue(1);
    EXPECT_EQ(1, GloballData::gameShootMode());
    EXPECT_EQ(1, Store().GetInt(LocalRecorderKey::SHOOT_MODE_KEY, -1));

    // A new language redraws the pop-up, which stays open with its lists in that language.
    pop.languageDropdown->SetValue(static_cast<int>(LanguageType::Chinese));
    EXPECT_EQ(LanguageType::Chinese, LanguageManager::curLanguageType());
    // Chinese is stored as 0, so again the fallback of -1 is what shows that the key was written.
    EXPECT_EQ(0, Store().GetInt(LanguageManager::kLanguageKey, -1));
    EXPECT_TRUE(pop.IsShown());
    ASSERT_EQ(2u, pop.handleDropdown->options.size());
    EXPECT_EQ(LanguageManager::Translate("HandelMode"), pop.handleDropdown->options[1].text);
    EXPECT_EQ(1, pop.handleDropdown->Value()) << "the stored mode stays chosen";
    // The comparison with the translation would also hold if the lookup returned the English text;
    // this rules that out.
    EXPECT_NE("Manual fire", pop.handleDropdown->options[1].text);
}

TEST_F(OptionPopTest, TheRedeemFieldDoesNothingUnlessTheServerAllowsIt) {
    OptionPop& pop = Open();
    // Hiding the button is not the only barrier: the handler called directly must refuse the code
    // as well.
    EXPECT_FALSE(pop.codeBtn->Owner().ActiveSelf());
    const int before = Diamonds();
    pop.GetCDkey("11004_50");
    EXPECT_EQ(before, Diamonds());

    KRVSDK::OnGotPackListData(R"({"param":{"iscode":"1"}})");
    // Closed and opened again so the codes below are entered in a pop-up that opened with the
    // permission already in place.
    pop.Close();
    OptionPop& allowed = Open();
    // A code is an item id and a count joined by one underscore. Refused here are a missing count,
    // a third part, an id that is not a number, a fraction, zero, a negative count and an unknown
    // item.
    for (const char* refused : {"11004", "11004_50_1", "x_50", "11004_5.5", "11004_0", "11004_-50", "99999_5"}) {
        allowed.GetCDkey(refused);
        EXPECT_EQ(before, Diamonds()) << refused;
    }
    allowed.GetCDkey("11004_50");
    EXPECT_EQ(before + 50, Diamonds());

    // The hidden commands run only once a build sets their ids, and only for a story stage.
    const int passed = PlayerDataSystem::Player().passStageID;
    allowed.GetCDkey("123_3");
    allowed.GetCDkey("-1_3");  // an unset id is no command
    EXPECT_EQ(passed, PlayerDataSystem::Player().passStageID);
    BossChallenge& boss = DataManager::Instance()->bossChallenge();
    // Put into a state the reset would visibly change, so an unset command that ran anyway would
    // show up as `FreeStart`.
    boss.ChangeState(BossChallenge::BossChallengeState::Finish);
    allowed.GetCDkey("-1_0");
    EXPECT_EQ(BossChallenge::BossChallengeState::Finish, boss.currentState());
    EXPECT_EQ(passed, PlayerDataSystem::Player().passStageID);
    allowed.passToCode = 123;
    // The command's id is set by now, so it is the stage number that is refused. "123_3" then
    // names a real stage and sets the passed stage to 3.
    allowed.GetCDkey("123_999999");
    EXPECT_EQ(passed, PlayerDataSystem::Player().passStageID);
    allowed.GetCDkey("123_3");
    EXPECT_EQ(3, PlayerDataSystem::Player().passStageID);

    allowed.resetBossCode = 321;
    allowed.GetCDkey("321_0");
    EXPECT_EQ(BossChallenge::BossChallengeState::FreeStart, boss.currentState());
}

TEST_F(OptionPopTest, TheShareGivesItsDiamondsOnceAndIsNotOfferedAgain) {
    OptionPop& pop = Open();
    ASSERT_TRUE(pop.facebookBtn->Owner().ActiveSelf());
    const int before = Diamonds();
    pop.FaceBookClick();  // the SDK manager's test mode shares at once
    EXPECT_EQ(before + OptionPop::kShareDiamonds, Diamonds());
    EXPECT_FALSE(pop.facebookBtn->Owner().ActiveSelf());
    pop.FaceBookSuccess();  // the late answer of a second tap
    EXPECT_EQ(before + OptionPop::kShareDiamonds, Diamonds());
    pop.Close();
    // A fresh opening must remember the share, not just the pop-up in which it was made.
    EXPECT_FALSE(Open().facebookBtn->Owner().ActiveSelf());
}

// Uses no fixture, because the battle stage takes the place of the menu world; the pop-up is
// therefore opened through the UI manager.
TEST(OptionPopBattleTest, ChangesDuringABattleReachThePlayerAndTheCameraAtOnce) {
    LevelInfoAsset level;
    level.playerSpawnPoint.paths = {MakePath(0, {0, 0, 0}, {0, 0, 0.1f})};
    level.playerSpawnPoint.forceWeapon1 = "Gun_AK47";
    BattleStage stage(std::move(level));
    stage.Start();
    Player* player = stage.scene->player.TryGet();
    BaseCameraScript* camera = stage.scene->mainCamera.TryGet();
    ASSERT_TRUE(player && camera);
    // Starts from the other mode, so that finding `AUTO` afterwards proves a change.
    player->SetPlayerControlMode(PlayerControlMode::MANUAL);
    OptionPop* pop = UIManager::Instance()->ShowPage<OptionPop>();
    ASSERT_TRUE(pop);
    pop->HandleModeChange(static_cast<int>(PlayerControlMode::AUTO));
    EXPECT_EQ(PlayerControlMode::AUTO, player->CurControlMode());
    // The argument is the slider's position, not the speed: 1 is the top, which the camera must
    // receive as the maximum sensitivity.
    pop->SensitivityChange(1);
    EXPECT_FLOAT_EQ(GloballData::maxSensitivity, camera->cameraSwingSpeed);
    EXPECT_EQ(0, stage.NewFaults());
}

}  // namespace
}  // namespace mortwake::testing
