/*
 * Asks for the player's name, saves it and then turns the map to the scored mode, while an empty
 * entry keeps the prompt open with a tip.
 */
#include "menu/pvp/pvp_login_pop.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_page.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(PVPLoginPop, Component, FIELDS(nameInput, titile, placeholderTxt), METHODS(ConfirmClick));

void PVPLoginPop::OnWake() {
    store_ui::SetKey(titile, "PLEASE_INPUT_YOUR_NAME");
    store_ui::SetKey(placeholderTxt, "INPUT_YOUR_NAME");
}

void PVPLoginPop::ConfirmClick() {
    InputField* input = nameInput.TryGet();
    // A missing input field counts as an empty name.
    const std::string name = input ? input->text : std::string();
    if (name.empty()) {
        store_ui::Tip("PLEASE_INPUT_YOUR_NAME");
        return;
    }
    Owner().SetActive(false);
    PlayerData& player = PlayerDataSystem::Player();
    // Stored before the map turns its page, so what opens there can already read the name.
    player.pvpName = name;
    player.Save();
    if (UIManager* pages = UIManager::Instance())
        if (MapPage* map = pages->GetPage<MapPage>()) map->SetMapPage(MapPageType::PVP);
}

}  // namespace mortwake
