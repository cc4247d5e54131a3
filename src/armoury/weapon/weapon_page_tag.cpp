/*
 * Runs a tab's action on a click and then redraws the tab from isChoice, which Clicked does not
 * set itself. The text, the red dot and the action are supplied from outside.
 */
#include "armoury/weapon/weapon_page_tag.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace mortwake {

DESCRIBE(WeaponPageTag, ChoiceTag, FIELDS(showTxt, redTip), METHODS(Clicked));

void WeaponPageTag::Init() {
    if (!btn) btn = Ref<Button>(GetComponent<Button>());
    if (Button* button = btn.TryGet()) button->onClick.AddOnce({this, &WeaponPageTag::Clicked});
}

void WeaponPageTag::Clicked() {
    // The action decides the selection, so a refused refit tab keeps the tab that was on.
    if (const Action<>& action = ChoiceBack()) action();
    Refresh();
}

void WeaponPageTag::SetTxt(std::string_view key) {
    if (UIText* label = showTxt.TryGet()) label->SetText(key);
}

void WeaponPageTag::SetRedTip(bool isShow) {
    if (SceneObject* dot = redTip.TryGet()) dot->SetActive(isShow);
}

void WeaponPageTag::Refresh() {
    ChoiceTag::Refresh();
    const size_t look = isChoice ? 1 : 0;
    // Entry 0 colours a tab that is off and entry 1 one that is on. With a single entry, a
    // selected tab fails the test 1 > 1 and its colour is not touched.
    if (UIText* label = showTxt.TryGet(); label && colorArr.size() > look) label->SetColor(colorArr.at(look));
}

}  // namespace mortwake
