/*
 * Shows the translation of a key in a label, or hides the whole object when the translator hands
 * the key back unchanged, which is taken as no text.
 */
#include "menu/store/gift_des_txt.h"

#include "app/language_manager.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(GiftDesTxt, Component, FIELDS(desTxt));

bool GiftDesTxt::SetTxt(std::string_view str) {
    std::string text = LanguageManager::Translate(str);
    if (text == str) {
        Owner().SetActive(false);
        return false;
    }
    Owner().SetActive(true);
    store_ui::SetText(desTxt, std::move(text));
    return true;
}

}  // namespace mortwake
