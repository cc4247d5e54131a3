#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class FadeGroup;
class Label;
class SceneObject;
class Slider;
class UIText;
class UiImage;
class WeaponBaseData;

/// The sniper scope on the fighting page: the zoom slider, the blink between the third-person view and the scope,
/// the scope's trigger with its cool-down, and the two hints of its first use. It aims nothing itself: the zoom goes
/// to the battle camera and the player's body is hidden and shown through the page's callbacks.
class SniperModeControl : public Component {
public:
    /// Preference key of the guide's step.
    static constexpr const char* SNIPER_GUID_KEY = "SNIPER_GUID_KEY";
    static constexpr int kGuideZoom = 0;   ///< The zoom hint shows.
    static constexpr int kGuideShoot = 1;  ///< The shoot hint shows.
    static constexpr int kGuideDone = 2;
    static constexpr int kGuideFrozen = 3;  ///< From here on the guide never changes.
    static constexpr float kBlinkSeconds = 0.3f;
    static constexpr float kSightSeconds = 0.2f;

    Ref<Slider> sniperSlider;  ///< 0: the scope is closed; up to the gun's zoom.
    Ref<Button> fireBtn;       ///< Its interactable flag gates the scope's shots.
    Ref<Label> maxZoomTxt, zoomTxt;
    Ref<FadeGroup> BG, sniperBG, sight;  ///< The scope's backdrop, its mirror and its cross-hair.
    float curZoomValue = 0;
    Ref<UiImage> blackBG;                      ///< Covers the screen while the view changes.
    std::function<void(bool)> SetGamePlayer;   ///< Shows (true) or hides the player's body.
    std::function<void(float)> CallPlayerFov;  ///< The zoom as a fraction 0..1, for the battle camera.
    bool isOpenSniper = false;                 ///< From the start of an opening to the end of a closing.
    bool isShoting = false;                    ///< A shot's cool-down runs.
    bool isReload = false;
    Ref<UiImage> fireBar;     ///< The cool-down; its parent shows only while one runs.
    float bulletTime = 1.5f;  ///< Seconds of game time between two shots.
    float tempTime = 0;
    Ref<SceneObject> guideObj, shootGuideObj;
    Ref<UIText> guideTxt, shootGuideTxt;
    int teachList = kGuideZoom;
    float reloadZoom = 0;
    Action<> gameCloseback;  ///< Runs once, when the close asked by GameCloseMirror has ended.

    void Init() {}
    void SetAction(std::function<void(bool)> setPlayerVisiable, std::function<void(float)> fovChangeAction);
    /// Arms the scope for the gun's row: the slider goes up to its zoom.
    void SetSniper(const WeaponBaseData* gun);
    /// The zoom slider's value changed.
    void OnControl(float value);
    void OpenMirror();
    void CloseMirror();
    void OnFire();
    void ReloadCloseMirror();
    void ReloadOpenMirror();
    /// Closes the scope through the slider, then calls back once.
    void GameCloseMirror(Action<> callback);
    void SniperReset();
    void SetGuide(int _teachID);
    /// The zoom slider's value; 1 or more while the scope is open or asked open.
    float ZoomValue() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void SetSlider(float value);
    void SetFireReady(bool ready);
    void ShowPlayer(bool shown);
    void CoolDown();
};

}  // namespace mortwake
