/*
 * Fills the settings controls from the objects that own the values and passes each change on to
 * them. Init sets captions and option lists, Show adds the sensitivity, and Refresh redraws the
 * rest after nearly every click. A redeem input goes from CodeConfirm through GetCDkey and
 * ReadCode, and ends as a command, an item grant or nothing. The share is answered later, through
 * FaceBookSuccess or FaceBookFailed.
 */
#include "menu/rewards/option_pop.h"

#include <cmath>
#include <optional>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/globall_data.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/option_list.h"
#include "engine/ui/slider.h"
#include "menu/modes/boss_challenge.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"
#include "sdk/publisher/user_service.h"

namespace mortwake {

DESCRIBE(OptionPop, GamePage,
         FIELDS(sensitivitySlider, sensitivityValueTxt, musicBtn, soundBtn, musicBtnTxt, soundBtnTxt, musicBlock,
                soundBlock, languageDropdown, handleDropdown, qualityDropdown, uidTxt, codeBtn, facebookBtn, gooleBtn,
                titleTxt, musicTxt, soundTxt, languageTxt, handleTxt, qualityTxt, codeTxt, confirmTxt, sensitivityTxt,
                reedomContent, reedomInput, defalutReedomTxt, GameImageQuality, HandelType, reedomTitleTxt,
                reedomConfirmTxt, resetBossCode, passToCode, passAllCode),
         METHODS(SensitivityChange, MusicClick, SoundClick, LanguageChange, HandleModeChange, GameQualityChange,
                 ConfirmClick, CodeClick, CodeCancle, CodeConfirm, FaceBookClick, ClickPrivacy, ClickUserAgree));

namespace {

constexpr const char* kPlaceholder = "INPUT_YOUR_REEDOM_CODE";

// Closed by default: no SDK manager, no value or anything but exactly "1" counts as no.
bool ServerAllowsCode() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->GetSeverString("iscode", "0") == "1";
}

GameAudioManager* Audio() {
    return GameAudioManager::Instance();
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    store_ui::SetKey(label, key);
}

// Cleared first, because Refresh fills the same lists again and the options would otherwise pile
// up.
void FillOptions(const Ref<OptionList>& list, const std::vector<std::string>& texts) {
    OptionList* options = list.TryGet();
    if (!options) return;
    options->ClearOptions();
    options->AddOptions(texts);
}

// Keeps the order of the keys, so option i still stands for key i in any language.
std::vector<std::string> Translated(const std::vector<std::string>& keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(LanguageManager::Translate(key));
    return texts;
}

// Null outside a battle, where there is no camera to adjust.
BaseCameraScript* BattleCamera() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->mainCamera.TryGet() : nullptr;
}

// The two whole numbers of a redeem input, or nothing when it is not exactly "a_b".
std::optional<std::pair<int, int>> ReadCode(std::string_view str) {
    // "12_5" gives (12, 5). "12" has one part and "a_5" has no first number, so both give nothing.
    const std::vector<std::string> parts = text::Split(str, "_");
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> command = text::ParseInt(parts[0]);
    const std::optional<int> n = text::ParseInt(parts[1]);
    if (!command || !n) return std::nullopt;
    return std::make_pair(*command, *n);
}

// The slider's fraction as a whole percent, cut; the small lift keeps 0.29 from showing 28.
std::string Percent(float fraction) {
    // For 0.999 the sum is about 99.9 and 99 is shown, so 100 is kept for the very end of the
    // slider.
    return std::to_string(static_cast<int>(std::floor(fraction * 100 + 1e-4f)));
}

// An unset command id (-1) never matches, not even a typed -1.
bool IsCommand(int command, int id) {
    return id != OptionPop::kUnsetCode && command == id;
}

// An id without stage data counts as no story stage, so a mistyped number is ignored.
bool IsStoryStage(int id) {
    const StageData* stage = StageDataSystem::GetData(id);
    return stage && stage->IsStory();
}

}  // namespace

void OptionPop::Init() {
    GamePage::Init();
    HandleTypeInit();
    QualityDropInit();
    // The language names are filled in here only. The other two lists hold translated texts, so
    // Refresh builds them again.
    LanguageInit();
    SetKey(titleTxt, "SETTING");
    SetKey(musicTxt, "Music");
    SetKey(soundTxt, "Sound");
    SetKey(languageTxt, "Language");
    SetKey(handleTxt, "Setting_HandleMode");
    SetKey(qualityTxt, "GameImgQuality");
    SetKey(codeTxt, "ActiveCode");
    SetKey(confirmTxt, "Confirm");
    SetKey(sensitivityTxt, "Sensitivity");
    SetKey(reedomTitleTxt, "Redeem_Code");
    SetKey(reedomConfirmTxt, "Confirm");
    store_ui::SetText(defalutReedomTxt, kPlaceholder);
    // Asked once for the button; GetCDkey asks again when a code is entered.
    store_ui::SetShown(codeBtn, ServerAllowsCode());
}

void OptionPop::Show() {
    GamePage::Show();
    ShowSensitivity(GloballData::GetSenPre());
    if (BaseCameraScript* camera = BattleCamera()) camera->SetCameraSwingSpeed(GloballData::gameSensitivity());
    Refresh();
}

void OptionPop::ShowSensitivity(float fraction) {
    // Set without notifying, so that drawing the stored value does not come back as a change by
    // the player.
    if (Slider* slider = sensitivitySlider.TryGet()) slider->SetValueWithoutNotify(fraction);
    store_ui::SetText(sensitivityValueTxt, Percent(fraction));
}

void OptionPop::Refresh() {
    GamePage::Refresh();
    SDKManager* sdk = SDKManager::Instance();
    store_ui::SetShown(facebookBtn, sdk && sdk->CheckFaceBookShare());
    GameAudioManager* audio = Audio();
    DrawSwitch(musicBtnTxt, musicBlock, audio && audio->GameMusic());
    DrawSwitch(soundBtnTxt, soundBlock, audio && audio->GameSound());
    // Both lists are refilled before a selection is set, since an option number needs its option
    // in place.
    QualityDropInit();
    HandleTypeInit();
    if (OptionList* list = languageDropdown.TryGet())
        list->SetValueWithoutNotify(static_cast<int>(LanguageManager::curLanguageType()));
    if (OptionList* list = handleDropdown.TryGet()) list->SetValueWithoutNotify(GloballData::gameShootMode());
    // Without an SDK manager the line ends after the colon.
    store_ui::SetText(uidTxt, LanguageManager::Translate("UID") + ":" + (sdk ? sdk->GetUserName() : std::string()));
    // Any redraw closes the redeem panel, so a change of music or language also puts it away.
    store_ui::SetShown(reedomContent, false);
}

// The caption is set even when the knob is missing. On moves the knob to x = -37.5 and off to
// +37.5.
void OptionPop::DrawSwitch(const Ref<UIText>& caption, const Ref<SceneObject>& knob, bool on) {
    SetKey(caption, on ? "BTN_ON" : "BTN_OFF");
    SceneObject* holder = knob.TryGet();
    if (!holder) return;
    // Ends a move still running, so that two quick taps do not leave two tweens pulling the knob
    // in opposite directions.
    Tween::KillTweensOf(*holder);
    // Unscaled, so that the knob also moves while a battle is paused under the pop-up.
    Tween::LocalMoveX(knob, on ? kKnobOn : -kKnobOn, kKnobSeconds).SetUnscaled();
}

void OptionPop::OnBack() {
    ConfirmClick();
}

// The cancel sound is played here, so ConfirmClick and OnBack, which both end here, need none of
// their own.
void OptionPop::Close() {
    store_ui::Play(UIEffect::Cancel);
    GamePage::Close();
}

void OptionPop::OnTranslate() {
    GamePage::OnTranslate();
    Refresh();
}

void OptionPop::SensitivityChange(float value) {
    store_ui::SetText(sensitivityValueTxt, Percent(value));
    // Stored before the camera is touched, because the camera's speed is read back from
    // GloballData and not taken from the slider's value.
    GloballData::SetSenPre(value);
    if (BaseCameraScript* camera = BattleCamera()) camera->SetCameraSwingSpeed(GloballData::gameSensitivity());
}

void OptionPop::MusicClick() {
    store_ui::Play(UIEffect::Click);
    // Flips the state held by the audio manager; Refresh then draws what the manager reports, not
    // what was tapped.
    if (GameAudioManager* audio = Audio()) audio->SetGameMusic(!audio->GameMusic());
    Refresh();
}

void OptionPop::SoundClick() {
    store_ui::Play(UIEffect::Click);
    if (GameAudioManager* audio = Audio()) audio->SetGameSound(!audio->GameSound());
    Refresh();
}

void OptionPop::LanguageChange(int id) {
    store_ui::Play(UIEffect::Click);
    // The language must change before the message goes out, since listeners fetch their texts when
    // it arrives.
    LanguageManager::SetLanguage(static_cast<LanguageType>(id));
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(GameMessageType::Translate);
    // Redraws this pop-up even when there is no message bus.
    Refresh();
}

// The id is the position in the option list, cast straight to the control mode, so the order of
// HandelType has to match PlayerControlMode. The choice is stored in any case, and a player in a
// running battle switches at once.
void OptionPop::HandleModeChange(int id) {
    store_ui::Play(UIEffect::Click);
    GloballData::SetGameShootMode(id);
    GameScene* scene = GameScene::Self();
    if (Player* player = scene ? scene->player.TryGet() : nullptr)
        player->SetPlayerControlMode(static_cast<PlayerControlMode>(id));
    Refresh();
}

void OptionPop::GameQualityChange(int) {
    store_ui::Play(UIEffect::Click);
    Refresh();
}

void OptionPop::ConfirmClick() {
    Close();
}

void OptionPop::CodeClick() {
    store_ui::Play(UIEffect::Click);
    store_ui::SetShown(reedomContent, true);
}

void OptionPop::CodeCancle() {
    store_ui::Play(UIEffect::Cancel);
    store_ui::SetShown(reedomContent, false);
}

void OptionPop::CodeConfirm() {
    store_ui::Play(UIEffect::Click);
    // The panel closes after the text is handed over, whether or not the code did anything.
    if (InputField* input = reedomInput.TryGet()) GetCDkey(input->text);
    store_ui::SetShown(reedomContent, false);
}

void OptionPop::GetCDkey(std::string_view str) {
    // The field is shown only when the server allows it; a hidden field runs nothing either.
    if (!ServerAllowsCode()) return;
    const std::optional<std::pair<int, int>> code = ReadCode(str);
    if (!code) return;
    const auto [command, n] = *code;
    // Commands are tried before items, so an item whose id equals a set command cannot be granted
    // here. Both numbers are needed even where the second is unused: with resetBossCode at 7,
    // "7_0" resets the boss challenge and "7" does nothing.
    if (IsCommand(command, resetBossCode)) {
        if (DataManager* hub = DataManager::Instance()) hub->bossChallenge().ResetAll();
        return;
    }
    if (IsCommand(command, passToCode)) {
        // The input ends here even if n is no story stage; it must not fall through and be read as
        // an item grant.
        if (IsStoryStage(n)) StageDataSystem::PassToMission(n);
        return;
    }
    if (IsCommand(command, passAllCode)) {
        StageDataSystem::PassAllMission();
        return;
    }
    // Zero, negative amounts and unknown item ids grant nothing. Otherwise "11004_50" collects 50
    // of item 11004.
    if (n <= 0 || !ItemBaseDataManage::GetData(command)) return;
    ItemBaseDataManage::CollectData(command, n);
    // Comes after the grant, so the items are given even without a UI manager to show them.
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(command, n, 0);
}

void OptionPop::FaceBookClick() {
    store_ui::Play(UIEffect::Click);
    // Nothing is paid here; the reward waits for the success callback.
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->FaceBookShare({this, &OptionPop::FaceBookSuccess}, {this, &OptionPop::FaceBookFailed});
}

void OptionPop::FaceBookSuccess() {
    // Hidden directly, as no Refresh follows the answer.
    store_ui::SetShown(facebookBtn, false);
    // The share pays once: a second answer, from a second tap while the first share was out, finds it recorded.
    SDKManager* sdk = SDKManager::Instance();
    if (sdk && !sdk->CheckFaceBookShare()) return;
    // Added before the top bar is refreshed, so the bar can show the new total.
    if (ConsumeData* diamonds = ConsumeDataSystem::GetData(kDiamondId)) diamonds->Add(kShareDiamonds);
    if (UIManager* pages = UIManager::Instance()) {
        pages->ShowAward(kDiamondId, kShareDiamonds, 0);
        pages->RefreshTopBar();
    }
}

void OptionPop::FaceBookFailed() {
    store_ui::Tip("FACEBOOK_SHARE_FAILED");
}

void OptionPop::ClickPrivacy() {
    log::Error("==jumpUserprivacyPage==");
    UserJumpAPI::JumpUserprivacyPage();
}

void OptionPop::ClickUserAgree() {
    UserJumpAPI::JumpUserServerPage();
}

// The first option is "AutoModel", number 0, and the second "HandelMode", number 1;
// HandleModeChange receives these numbers.
void OptionPop::HandleTypeInit() {
    FillOptions(handleDropdown, Translated(HandelType));
}

void OptionPop::QualityDropInit() {
    FillOptions(qualityDropdown, Translated(GameImageQuality));
}

void OptionPop::LanguageInit() {
    // LanguageChange casts the option's position to LanguageType, so the names must stay in that
    // type's order.
    const auto& names = LanguageManager::languageTypeOptionTxt();
    FillOptions(languageDropdown, std::vector<std::string>(names.begin(), names.end()));
}

}  // namespace mortwake
