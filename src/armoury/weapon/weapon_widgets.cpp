/*
 * Fetches the live page objects and updates optional widgets for the weapon pages. The lookups
 * form a chain, from UIManager to Page to UpPage and on to ListPanel or CurrentGun, walked afresh
 * on every call. A null at one step passes through to the end, so callers have to test the result.
 */
#include "armoury/weapon/weapon_widgets.h"

#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "armoury/gun_show_camera.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/ui_scenes_control.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_up_page.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake::weapon_ui {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* target = label.TryGet()) {
        target->text = text;
        target->SetDirty();
    }
}

// The type is written with its namespace because the function Sprite in weapon_ui hides its name.
// A null sprite, as that function returns without an image manager, is stored like any other.
void SetSprite(const Ref<UiImage>& image, std::shared_ptr<mortwake::Sprite> sprite) {
    if (UiImage* target = image.TryGet()) {
        target->sprite = std::move(sprite);
        target->SetDirty();
    }
}

std::shared_ptr<mortwake::Sprite> Sprite(std::string_view name) {
    ImageManager* images = ImageManager::Instance();
    return images ? images->GetSprite(name) : nullptr;
}

void Tip(std::string_view key) {
    if (UIManager* pages = UIManager::Instance()) pages->ShowTip(key);
}

WeaponPage* Page() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<WeaponPage>() : nullptr;
}

WeaponUpPage* UpPage() {
    WeaponPage* page = Page();
    return page ? page->upPage.TryGet() : nullptr;
}

WeaponListPanel* ListPanel() {
    WeaponUpPage* up = UpPage();
    return up ? up->weaponListPanel.TryGet() : nullptr;
}

UIGunScene* GunScene() {
    UIScenesControl* scenes = UIScenesControl::Instance();
    return scenes ? scenes->gunScene.TryGet() : nullptr;
}

bool CloseGunCloseUp() {
    UIGunScene* showroom = GunScene();
    GunShowCamera* closeUp = showroom ? showroom->gunTipShow.TryGet() : nullptr;
    // Tests the whole hierarchy, so a close-up under a hidden parent counts as closed and Back
    // goes on to the page.
    if (!closeUp || !closeUp->Owner().ActiveInHierarchy()) return false;
    closeUp->Close();
    return true;
}

WeaponBaseData* CurrentGun() {
    WeaponUpPage* up = UpPage();
    return up ? up->curGunData : nullptr;
}

void RefreshPage() {
    if (WeaponPage* page = Page()) page->Refresh();
}

}  // namespace mortwake::weapon_ui
