#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Slider;
class WeaponBaseData;

/// The sniper scope on the fighting page: the zoom slider, the scope's shot and opening and closing the mirror.
// TODO: the zoom steps by the gun, the mirror's animation and the sniper guide; here is the slider, the shot and
// what the fighting page and the player call.
class SniperModeControl : public Component {
public:
    Ref<Slider> zoomSlider;

    /// Resets the scope for a new battle.
    void Init();
    /// The character's visibility and the camera's zoom, both driven by the scope.
    void SetAction(std::function<void(bool)> visible, std::function<void(float)> zoom);
    /// Arms the scope for the gun's row.
    void SetSniper(WeaponBaseData* gun);
    void OnFire();
    void SniperReset();
    /// A reload in sniper mode: remembers the zoom, closes the scope and locks the slider; then opens it again.
    void ReloadCloseMirror();
    void ReloadOpenMirror();
    /// Closes the mirror, then calls back.
    void GameCloseMirror(Action<> done);
    /// The zoom slider's value; 1 or more while the scope is open.
    float ZoomValue() const;

protected:
    void OnWake() override;

private:
    void OnZoom(float value);

    std::function<void(bool)> visibleAction_;
    std::function<void(float)> zoomAction_;
    WeaponBaseData* gun_ = nullptr;
    float zoomBeforeReload_ = 0;
};

}  // namespace mortwake
