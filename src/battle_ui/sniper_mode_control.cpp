/*
 * Runs the sniper scope from a single input, the zoom slider: 0 asks for a closed scope and
 * anything above 0 for an open one. OnControl turns a slider change into an opening, a closing or
 * just a new zoom for the camera; firing, reloading and GameCloseMirror act by moving the slider.
 * Opening and closing are chains of fades whose last step compares curZoomValue with the state
 * reached and starts the opposite chain if the slider has moved since. SniperReset returns the
 * scope to closed on enable.
 */
#include "battle_ui/sniper_mode_control.h"

#include <string>

#include "app/ui_text.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(SniperModeControl, Component,
         FIELDS(sniperSlider, fireBtn, maxZoomTxt, zoomTxt, BG, sniperBG, sight, curZoomValue, blackBG, isOpenSniper,
                isShoting, isReload, fireBar, bulletTime, tempTime, guideObj, shootGuideObj, guideTxt, shootGuideTxt,
                teachList, reloadZoom),
         METHODS(OnControl, OnFire));

namespace {

Player* ScenePlayer() {
    GameScene* scene = GameScene::Self();
    return scene ? scene->player.TryGet() : nullptr;
}

template <typename T>
void Show(const Ref<T>& widget, bool shown) {
    if (T* found = widget.TryGet()) found->Owner().SetActive(shown);
}

// Overload resolution prefers this one to the template for a plain scene object, which is switched
// directly rather than through Owner().
void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* found = object.TryGet()) found->SetActive(shown);
}

/// Stops the fades of a group or picture without finishing them.
template <typename T>
void StopFades(const Ref<T>& widget) {
    if (T* found = widget.TryGet()) Tween::KillTweensOf(*found);
}

/// A fade of a group or picture, or none when the widget is missing.
template <typename T>
Tween* Fade(const Ref<T>& widget, float alpha, float seconds) {
    T* found = widget.TryGet();
    if (!found) return nullptr;
    return &Tween::Fade(Ref<IColorTarget>(found), alpha, seconds);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* found = label.TryGet()) found->text = text;
}

}  // namespace

void SniperModeControl::OnWake() {
    if (UIText* label = guideTxt.TryGet()) label->SetText("Sniper_Guide_Des");
    if (UIText* label = shootGuideTxt.TryGet()) label->SetText("Sniper_Guide_Shoot_Des");
    const Preferences* store = Preferences::Current();
    // Both hints are hidden before SetGuide runs, because SetGuide returns without touching them
    // when teachList is already frozen.
    Show(guideObj, false);
    Show(shootGuideObj, false);
    SetGuide(store ? store->GetInt(SNIPER_GUID_KEY, kGuideZoom) : kGuideZoom);
    SetText(zoomTxt, "X0");
}

void SniperModeControl::OnEnable() {
    SniperReset();
}

void SniperModeControl::SetAction(std::function<void(bool)> setPlayerVisiable,
                                  std::function<void(float)> fovChangeAction) {
    SetGamePlayer = std::move(setPlayerVisiable);
    CallPlayerFov = std::move(fovChangeAction);
}

void SniperModeControl::SetSniper(const WeaponBaseData* gun) {
    // Without a gun the zoom is 0, so the slider has no range and OnControl sends the camera a
    // fraction of 0.
    float zoom = gun ? gun->GetAttribute(WeaponPropertyType::Zoom, -1, -1) : 0;
    if (Slider* slider = sniperSlider.TryGet()) {
        slider->SetMaxValue(zoom);
        slider->SetValue(0);
    }
    SetText(maxZoomTxt, "X" + text::FloatText(zoom));
}

void SniperModeControl::OnControl(float value) {
    // The label drops the decimals: a slider at 2.7 reads X2, while the camera still gets the
    // exact value.
    SetText(zoomTxt, "X" + std::to_string(static_cast<int>(value)));
    if (value == 0) {
        CloseMirror();
    } else if (!isOpenSniper) {
        OpenMirror();
    }
    curZoomValue = value;
    if (!CallPlayerFov) return;
    const Slider* slider = sniperSlider.TryGet();
    float most = slider ? slider->MaxValue() : 0;
    // With a maximum of 8, a value of 2 gives the camera 0.25. A missing slider or a maximum of 0
    // gives 0 instead of dividing by zero.
    CallPlayerFov(most > 0 ? value / most : 0);
}

void SniperModeControl::OpenMirror() {
    // Opening the scope is what the zoom hint waits for, so the guide moves on to the shoot hint.
    if (teachList == kGuideZoom) SetGuide(kGuideShoot);
    SetFireReady(false);
    // Set at the start, not the end, so that further slider movement during the fades does not
    // make OnControl open the scope again.
    isOpenSniper = true;
    // The fades of a closing pull BG, sight and sniperBG to 0 and hide them on completion. Left
    // running, they would undo this opening.
    StopFades(BG);
    StopFades(sight);
    StopFades(sniperBG);
    StopFades(blackBG);
    Show(BG, true);
    // The cover goes black at once; behind it the body goes and the scope's view comes in.
    if (Tween* cover = Fade(blackBG, 1, 0)) {
        cover->OnComplete({this, [this] {
                               SetFireReady(true);
                               ShowPlayer(false);
                               Show(blackBG, true);
                               if (Tween* clear = Fade(blackBG, 0, kBlinkSeconds))
                                   clear->OnComplete({this, [this] { Show(blackBG, false); }});
                           }});
    } else {
        // Without a cover picture there is no blink to hide the change, so the body goes and the
        // trigger is freed at once.
        SetFireReady(true);
        ShowPlayer(false);
    }
    if (Tween* mirror = Fade(sniperBG, 1, kBlinkSeconds)) mirror->OnStart({this, [this] { Show(sniperBG, true); }});
    Tween* backdrop = Fade(BG, 1, kBlinkSeconds);
    // The cross-hair waits for the backdrop: it starts after 0.3 s and is full about 0.5 s after
    // the opening began.
    Action<> opened{this, [this] {
                        if (Tween* cross = Fade(sight, 1, kSightSeconds))
                            cross->OnStart({this, [this] { Show(sight, true); }});
                        // The slider went back to 0 while the scope opened.
                        if (curZoomValue == 0) CloseMirror();
                    }};
    if (backdrop)
        backdrop->OnComplete(opened);
    else
        opened();
}

void SniperModeControl::CloseMirror() {
    // The trigger stays locked until the closing has ended, so no shot can start halfway between
    // the two views.
    SetFireReady(false);
    StopFades(BG);
    StopFades(sight);
    StopFades(blackBG);
    Show(blackBG, false);
    StopFades(sniperBG);
    // The rest of the closing, held back until the cover has been cleared. The cover then darkens
    // over 0.3 s, and the body returns once the screen is black.
    Action<> closing{this, [this] {
                         Show(blackBG, true);
                         if (Tween* cover = Fade(blackBG, 1, kBlinkSeconds)) {
                             cover->OnComplete({this, [this] {
                                                    // The third-person view returns without a fade-in.
                                                    ShowPlayer(true);
                                                    Show(blackBG, false);
                                                }});
                         } else {
                             ShowPlayer(true);
                         }
                         if (Tween* mirror = Fade(sniperBG, 0, kBlinkSeconds))
                             mirror->OnComplete({this, [this] { Show(sniperBG, false); }});
                         if (Tween* cross = Fade(sight, 0, kSightSeconds))
                             cross->OnComplete({this, [this] { Show(sight, false); }});
                         Action<> closed{this, [this] {
                                             // Cleared only now. Until this point OnControl
                                             // ignores a raised slider, which is why the value is
                                             // checked again below.
                                             isOpenSniper = false;
                                             Show(BG, false);
                                             if (gameCloseback) {
                                                 // The callback is moved out and the member emptied
                                                 // before the call, so a callback that asks for
                                                 // another close can store a new one without it being
                                                 // wiped.
                                                 Action<> callback = std::move(gameCloseback);
                                                 gameCloseback = {};
                                                 callback();
                                             }
                                             SetFireReady(true);
                                             // The slider went up again while the scope closed.
                                             if (curZoomValue != 0) OpenMirror();
                                         }};
                         if (Tween* backdrop = Fade(BG, 0, kBlinkSeconds))
                             backdrop->OnComplete(closed);
                         else
                             closed();
                     }};
    // A fade of zero seconds resets the cover to clear, because a stopped opening may have left it
    // partly black. Without the picture the closing goes straight on.
    if (Tween* clear = Fade(blackBG, 0, 0))
        clear->OnComplete(closing);
    else
        closing();
}

void SniperModeControl::OnFire() {
    const Button* trigger = fireBtn.TryGet();
    // A press is dropped while the trigger is locked, the last shot is cooling down or the gun
    // reloads. A missing button does not block firing.
    if ((trigger && !trigger->Interactable()) || isShoting || isReload) return;
    Slider* slider = sniperSlider.TryGet();
    if (slider && slider->Value() == 0) {
        // The first press opens the scope at its first step instead of shooting.
        slider->SetValue(1);
        return;
    }
    if (teachList == kGuideShoot) SetGuide(kGuideDone);
    if (Player* player = ScenePlayer()) player->OnSnipeModeFire();
    // The cool-down starts here and OnFrame counts it down; OnFire refuses further shots until
    // CoolDown clears the flag.
    isShoting = true;
    tempTime = bulletTime;
}

void SniperModeControl::OnFrame() {
    if (isShoting) CoolDown();
}

void SniperModeControl::CoolDown() {
    UiImage* bar = fireBar.TryGet();
    SceneObject* frame = bar ? bar->Owner().Parent() : nullptr;
    if (tempTime > 0) {
        tempTime -= Time::Delta();
        // With bulletTime at 1.5 and 0.9 s left, the bar stands at 0.4. A bulletTime of 0 never
        // gets here, since tempTime is then not above 0.
        if (bar) bar->SetFillAmount(1 - tempTime / bulletTime);
        if (frame) frame->SetActive(true);
        return;
    }
    // Reached on the frame after tempTime has run out: the bar's parent is hidden and the next
    // shot allowed.
    if (frame) frame->SetActive(false);
    if (bar) bar->SetFillAmount(1);
    isShoting = false;
}

void SniperModeControl::ReloadCloseMirror() {
    isReload = true;
    // The zoom is saved before the slider moves, because the slider's change makes OnControl
    // overwrite curZoomValue with 0.
    reloadZoom = curZoomValue;
    SetSlider(0);
    if (Slider* slider = sniperSlider.TryGet()) slider->SetInteractable(false);
}

void SniperModeControl::ReloadOpenMirror() {
    isReload = false;
    if (Slider* slider = sniperSlider.TryGet()) slider->SetInteractable(true);
    // A scope that stood at 4 goes back to 4 and reopens; one that was closed gets 0 and stays
    // closed.
    SetSlider(reloadZoom);
}

void SniperModeControl::GameCloseMirror(Action<> callback) {
    // Stored before the slider moves: with the pictures missing, the closing runs to its end
    // inside SetSlider and looks for the callback there.
    gameCloseback = std::move(callback);
    SetSlider(0);
}

void SniperModeControl::SniperReset() {
    SetFireReady(true);
    isShoting = false;
    isReload = false;
    SetSlider(0);
    if (Slider* slider = sniperSlider.TryGet()) slider->SetInteractable(true);
    isOpenSniper = false;
    // Goes to the player directly instead of through ShowPlayer, so the body returns even before
    // SetAction has supplied the callbacks.
    if (Player* player = ScenePlayer()) player->SetVisiable(true);
    Show(sniperBG, false);
    Show(BG, false);
    Show(sight, false);
    Show(blackBG, false);
    if (UiImage* bar = fireBar.TryGet()) {
        if (SceneObject* frame = bar->Owner().Parent()) frame->SetActive(false);
    }
    // Present again but clear, so the next opening fades them in from nothing.
    if (Tween* fade = Fade(sniperBG, 0, 0)) fade->OnComplete({this, [this] { Show(sniperBG, true); }});
    if (Tween* fade = Fade(BG, 0, 0)) fade->OnComplete({this, [this] { Show(BG, true); }});
    if (Tween* fade = Fade(sight, 0, 0)) fade->OnComplete({this, [this] { Show(sight, true); }});
}

void SniperModeControl::SetGuide(int _teachID) {
    // The test is on the current step, not the new one, so kGuideFrozen itself can still be set
    // and saved; later calls are ignored.
    if (teachList >= kGuideFrozen) return;
    if (Preferences* store = Preferences::Current()) store->SetInt(SNIPER_GUID_KEY, _teachID);
    teachList = _teachID;
    Show(guideObj, _teachID == kGuideZoom);
    Show(shootGuideObj, _teachID == kGuideShoot);
}

float SniperModeControl::ZoomValue() const {
    const Slider* slider = sniperSlider.TryGet();
    return slider ? slider->Value() : 0;
}

void SniperModeControl::SetSlider(float value) {
    if (Slider* slider = sniperSlider.TryGet()) slider->SetValue(value);
}

void SniperModeControl::SetFireReady(bool ready) {
    if (Button* trigger = fireBtn.TryGet()) trigger->SetInteractable(ready);
}

void SniperModeControl::ShowPlayer(bool shown) {
    if (SetGamePlayer) SetGamePlayer(shown);
}

}  // namespace mortwake
