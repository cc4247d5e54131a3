/*
 * Shows a gun's picture and bullet counts on the change-gun button and forwards a click to the
 * player. SetWeapon draws both parts, while the RefreshBullet overloads redraw the counts alone,
 * the gun one by handing its two numbers to the other.
 */
#include "battle_ui/weapon_change_button.h"

#include <string>

#include "app/image_manager.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/weapon_base.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponChangeButton, Button, FIELDS(gunImg, bulletNumTxt), METHODS(DoChangeGun));

void WeaponChangeButton::OnWake() {
    Button::OnWake();
    onClick.AddOnce({this, &WeaponChangeButton::DoChangeGun});
}

void WeaponChangeButton::SetWeapon(WeaponBase& gun) {
    const WeaponBaseData* row = WeaponDataSystem::GetData(gun.Name());
    UiImage* picture = gunImg.TryGet();
    ImageManager* images = ImageManager::Instance();
    // If the row, image or manager is missing the old picture stays, yet the counts below are
    // still updated.
    if (row && picture && images) picture->sprite = images->GetSprite(row->icon);
    RefreshBullet(gun);
}

void WeaponChangeButton::RefreshBullet(WeaponBase& gun) {
    RefreshBullet(gun.curCapacity, gun.maxCapacity);
}

void WeaponChangeButton::RefreshBullet(int curnum, int loadNum) {
    Label* label = bulletNumTxt.TryGet();
    if (!label) return;
    // The style's size is cut to a whole number first: 20.5 gives 20, then 22.
    int larger = static_cast<int>(label->style.size) + kCurrentLarger;
    label->text =
        "<size =" + std::to_string(larger) + ">" + std::to_string(curnum) + "</ size >/" + std::to_string(loadNum);
}

void WeaponChangeButton::DoChangeGun() {
    GameScene* scene = GameScene::Self();
    if (!scene || scene->gameState != GamePlayingState::Playing || scene->gameMode == GameMode::Animation) return;
    if (Player* player = scene->player.TryGet()) player->DoChangeGun();
}

}  // namespace mortwake
