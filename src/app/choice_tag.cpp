/*
 * Holds whether a tag is selected and redraws its parts from that flag. Waking subscribes OnClick
 * to the button; a click can only select, while SetIsOn sets either state. Selecting one tag
 * clears no other here, so that is left to the callback.
 */
#include "app/choice_tag.h"

#include "app/ui_text.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(ChoiceTag, Component,
         FIELDS(isChoice, choiceObj, bg, choiceSp, itemImg, choiceTypeSp, itemName, colorArr, btn),
         METHODS(OnClick, Refresh));

void ChoiceTag::Init() {
    if (!btn) btn = Ref<Button>(GetComponent<Button>());
    if (Button* button = btn.TryGet()) button->onClick.Add({this, &ChoiceTag::OnClick});
}

void ChoiceTag::OnClick() {
    if (isChoice) return;
    isChoice = true;
    Refresh();
    // Runs last, so the callback sees the tag selected and may clear it again with SetIsOn.
    if (choiceback_) choiceback_();
}

void ChoiceTag::SetIsOn(bool state) {
    isChoice = state;
    Refresh();
}

void ChoiceTag::Refresh() {
    const size_t look = isChoice ? 1 : 0;
    if (SceneObject* shown = choiceObj.TryGet()) shown->SetActive(isChoice);
    // A list with one entry serves only the unselected look: on selection 1 > 1 fails and the
    // image keeps its sprite.
    if (UiImage* image = bg.TryGet(); image && choiceSp.size() > look) image->sprite = choiceSp[look];
    if (UiImage* image = itemImg.TryGet(); image && choiceTypeSp.size() > look) image->sprite = choiceTypeSp[look];
    if (UIText* name = itemName.TryGet(); name && colorArr.size() > look) name->SetColor(colorArr[look]);
}

}  // namespace mortwake
