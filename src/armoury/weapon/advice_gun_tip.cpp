/*
 * Shows one recommended gun with its fight power and puts it in the first slot on request. The gun
 * pointer doubles as the open state: setting a gun shows the tip, while closing hides it and
 * forgets the gun. While enabled it listens for the language message and redraws.
 */
#include "armoury/weapon/advice_gun_tip.h"

#include "app/global_message.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"

namespace mortwake {

DESCRIBE(AdviceGunTip, Component, FIELDS(gunImg, fightPowerTxt, changeGunTxt), METHODS(ExChangeClick, Close));

void AdviceGunTip::OnWake() {
    if (UIText* label = changeGunTxt.TryGet()) label->SetText("ExChange");
}

void AdviceGunTip::OnEnable() {
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

// Pairs with the registration in OnEnable, so a hidden tip is not called by the message bus.
void AdviceGunTip::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

void AdviceGunTip::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::Translate) Refresh();
}

void AdviceGunTip::Init(WeaponBaseData* _gunData) {
    curGunData = _gunData;
    if (curGunData)
        Show();
    else
        Close();
}

void AdviceGunTip::Show() {
    Owner().SetActive(true);
    Refresh();
}

void AdviceGunTip::Close() {
    Owner().SetActive(false);
    curGunData = nullptr;
}

void AdviceGunTip::Refresh() {
    // A message can arrive when no gun is set, and the lines below dereference it.
    if (!curGunData) return;
    weapon_ui::SetSprite(gunImg, weapon_ui::Sprite(curGunData->icon));
    weapon_ui::SetText(fightPowerTxt, LanguageManager::Translate("Fight_Power") + ":" +
                                          std::to_string(curGunData->GetFightPower(false, false)));
}

void AdviceGunTip::ExChangeClick() {
    if (!curGunData) return;
    weapon_ui::Play(UIEffect::Click);
    PlayerData& player = PlayerDataSystem::Player();
    // A gun already in the second slot changes places with the first through ExchangeGunPos;
    // writing only the first ID would leave it in both slots.
    if (player.secondWeaponID != 0 && player.secondWeaponID == curGunData->itemID) {
        player.ExchangeGunPos();
    } else {
        player.fristWeaponID = curGunData->itemID;
        player.Save();
    }
    if (UIManager* pages = UIManager::Instance())
        if (MapPage* map = pages->GetPage<MapPage>()) map->Refresh();
    // Comes last because closing sets curGunData to null, and the code above still reads its item
    // ID.
    Close();
}

}  // namespace mortwake
