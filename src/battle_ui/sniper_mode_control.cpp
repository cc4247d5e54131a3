#include "battle_ui/sniper_mode_control.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/ui/slider.h"

namespace mortwake {

DESCRIBE(SniperModeControl, Component, FIELDS(zoomSlider), METHODS(OnFire));

void SniperModeControl::Init() {
    SniperReset();
}

void SniperModeControl::SetAction(std::function<void(bool)> visible, std::function<void(float)> zoom) {
    visibleAction_ = std::move(visible);
    zoomAction_ = std::move(zoom);
}

void SniperModeControl::SetSniper(WeaponBaseData* gun) {
    gun_ = gun;
}

void SniperModeControl::OnWake() {
    if (Slider* slider = zoomSlider.TryGet()) slider->onValueChanged.AddOnce({this, &SniperModeControl::OnZoom});
}

void SniperModeControl::OnZoom(float value) {
    const Slider* slider = zoomSlider.TryGet();
    float steps = slider ? slider->MaxValue() : 0;
    if (zoomAction_) zoomAction_(steps > 0 ? value / steps : 0);
    // The character would fill the scope's view.
    if (visibleAction_) visibleAction_(value < 1);
}

void SniperModeControl::OnFire() {
    GameScene* scene = GameScene::Self();
    if (Player* player = scene ? scene->player.TryGet() : nullptr) player->OnSnipeModeFire();
}

void SniperModeControl::SniperReset() {
    if (Slider* slider = zoomSlider.TryGet()) slider->SetValue(0);
    if (zoomAction_) zoomAction_(0);
    if (visibleAction_) visibleAction_(true);
}

void SniperModeControl::ReloadCloseMirror() {
    zoomBeforeReload_ = ZoomValue();
    if (Slider* slider = zoomSlider.TryGet()) {
        slider->SetValue(0);
        slider->interactable = false;
    }
}

void SniperModeControl::ReloadOpenMirror() {
    if (Slider* slider = zoomSlider.TryGet()) {
        slider->interactable = true;
        slider->SetValue(zoomBeforeReload_);
    }
}

void SniperModeControl::GameCloseMirror(Action<> done) {
    SniperReset();
    if (done) done();
}

float SniperModeControl::ZoomValue() const {
    const Slider* slider = zoomSlider.TryGet();
    return slider ? slider->Value() : 0;
}

}  // namespace mortwake
