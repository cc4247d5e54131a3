#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class InputField;
class Label;
class OptionList;
class SceneObject;
class Slider;
class UIText;

/// The settings pop-up: aiming sensitivity, music and sound, language, firing control mode and image quality, the
/// one-time share for diamonds, the privacy and agreement pages, the user id, and the redeem field when the server
/// allows it. It keeps no setting of its own: each is read from its owner when shown and written back on change.
class OptionPop : public GamePage {
public:
    static constexpr float kKnobOn = -37.5f;      ///< Local x of a switch's knob when on.
    static constexpr float kKnobSeconds = 0.15f;  ///< Of a knob's move, on unscaled time.
    static constexpr int kShareDiamonds = 100;
    static constexpr int kDiamondId = 11004;
    static constexpr int kUnsetCode = -1;  ///< A redeem command id that no input runs.

    Ref<Slider> sensitivitySlider;
    Ref<Label> sensitivityValueTxt;
    Ref<Button> musicBtn, soundBtn;
    Ref<UIText> musicBtnTxt, soundBtnTxt;
    Ref<SceneObject> musicBlock, soundBlock;  ///< The knobs' plain holders, which the tweens move.
    Ref<OptionList> languageDropdown, handleDropdown, qualityDropdown;
    Ref<Label> uidTxt;
    Ref<Button> codeBtn, facebookBtn, gooleBtn;
    Ref<UIText> titleTxt, musicTxt, soundTxt, languageTxt, handleTxt, qualityTxt, codeTxt, confirmTxt, sensitivityTxt;
    Ref<SceneObject> reedomContent;
    Ref<InputField> reedomInput;
    Ref<Label> defalutReedomTxt;
    std::vector<std::string> GameImageQuality{"HighQuality", "MiddleQuality", "LowQuality"};
    std::vector<std::string> HandelType{"AutoModel", "HandelMode"};
    Ref<UIText> reedomTitleTxt, reedomConfirmTxt;
    /// The redeem field's three command ids; -1 leaves a command unset, and none is set unless a build asks.
    int resetBossCode = kUnsetCode, passToCode = kUnsetCode, passAllCode = kUnsetCode;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void OnBack() override;
    void Close() override;
    void OnTranslate() override;

    void SensitivityChange(float value);
    void MusicClick();
    void SoundClick();
    void LanguageChange(int id);
    void HandleModeChange(int id);
    void GameQualityChange(int id);
    void ConfirmClick();
    void CodeClick();
    void CodeCancle();
    void CodeConfirm();
    void FaceBookClick();
    void ClickPrivacy();
    void ClickUserAgree();

    void HandleTypeInit();
    void QualityDropInit();
    void LanguageInit();
    /// Runs a redeem input, two whole numbers joined by "_": a command, else a grant of n of an item. Nothing
    /// happens unless the server allows the field.
    void GetCDkey(std::string_view str);
    void FaceBookSuccess();
    void FaceBookFailed();

private:
    void ShowSensitivity(float fraction);
    static void DrawSwitch(const Ref<UIText>& caption, const Ref<SceneObject>& knob, bool on);
};

}  // namespace mortwake
