/*
 * Draws one gun card and keeps its text in the current language. Init stores the gun and fills the
 * card; the message handler, registered while the card is enabled, calls Init again with the
 * stored gun on a language change. A card without a gun shows the default picture and no text. A
 * tap swaps the map for the weapon page.
 */
#include "menu/pvp/pvp_info_gun.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPInfoGun, Component, FIELDS(fightPowerTxt, TlevelTxt, gunImg), METHODS(Click));

void PVPInfoGun::OnEnable() {
    if (GlobalMessage* bus = Bus()) bus->RegisterMessageHandler(*this);
}

void PVPInfoGun::OnDisable() {
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(*this);
}

void PVPInfoGun::Init(WeaponBaseData* gunData) {
    curGunData = gunData;
    store_ui::SetShown(TlevelTxt, gunData != nullptr);
    store_ui::SetShown(fightPowerTxt, gunData != nullptr);
    if (!gunData) {
        ImageManager* images = ImageManager::Instance();
        store_ui::SetSprite(gunImg, images ? images->defaultImg : nullptr);
        return;
    }
    // Equal limits give a single tier, as 3 and 3 make T3, while 2 and 4 make T2-T4.
    std::string tiers = "T" + std::to_string(gunData->chapterLimitedMin);
    if (gunData->chapterLimitedMax != gunData->chapterLimitedMin)
        tiers += "-T" + std::to_string(gunData->chapterLimitedMax);
    store_ui::SetText(TlevelTxt, tiers);
    store_ui::SetSprite(gunImg, store_ui::NamedSprite(gunData->img));
    store_ui::SetText(fightPowerTxt, LanguageManager::Translate("FightNum") + ":" +
                                         std::to_string(gunData->GetFightPower(false, false)));
}

void PVPInfoGun::HandleMessage(GameMessageType type) {
    // The power label holds translated text, so it has to be built again.
    if (type == GameMessageType::Translate) Init(curGunData);
}

void PVPInfoGun::Click() {
    store_ui::Play(UIEffect::Click);
    UIManager* pages = UIManager::Instance();
    // Checked before the map is hidden, so a missing weapon page does not leave the player with
    // neither.
    if (!pages || !UIManager::HasPage("WeaponPage")) return;
    if (MapPage* map = pages->GetPage<MapPage>()) map->Hide();
    pages->ShowPage("WeaponPage", false);
}

}  // namespace mortwake
