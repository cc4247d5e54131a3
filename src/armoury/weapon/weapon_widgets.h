#pragma once
// Small helpers the weapon pages share: sounds, showing and hiding optional widgets, and the live weapon page.

#include <memory>
#include <string>
#include <vector>

#include "app/game_audio_manager.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

namespace mortwake {

class Label;
class UiImage;
class UIGunScene;
class WeaponBaseData;
class WeaponListPanel;
class WeaponPage;
class WeaponUpPage;

namespace weapon_ui {

inline void Play(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

inline void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

/// Shows or hides the object of a component, which the template may leave unset.
template <typename T>
void Show(const Ref<T>& component, bool shown) {
    if (T* target = component.TryGet()) target->Owner().SetActive(shown);
}

/// The entry at `index`, or nullptr past the end.
template <typename T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list.at(index) : nullptr;
}

void SetText(const Ref<Label>& label, const std::string& text);
void SetSprite(const Ref<UiImage>& image, std::shared_ptr<Sprite> sprite);
/// The sprite the image manager knows by that name.
std::shared_ptr<Sprite> Sprite(std::string_view name);
void Tip(std::string_view key);

/// The weapon page, its upgrade page and list, and the gun showroom; nullptr when missing.
WeaponPage* Page();
WeaponUpPage* UpPage();
WeaponListPanel* ListPanel();
UIGunScene* GunScene();
/// Closes the showroom's close-up of a gun when it is open, as Back does first; answers whether it was open.
bool CloseGunCloseUp();
/// The armoury's current gun.
WeaponBaseData* CurrentGun();
/// Redraws the whole weapon page, when it exists.
void RefreshPage();

}  // namespace weapon_ui
}  // namespace mortwake
