/*
 * Draws one skill icon with its selection mark. A tap plays the click sound, hands the talent and
 * this object to the callback, then marks the icon.
 */
#include "armoury/role/active_skill_child.h"

#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/talent_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(ActiveSkillChild, Component, FIELDS(choiceImg, image, isSelect), METHODS(Click));

void ActiveSkillChild::Init(TalentData* data) {
    curTalentData = data;
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = image.TryGet(); icon && images && data) icon->sprite = images->GetSprite(data->icon);
    Refresh();
}

void ActiveSkillChild::Refresh() {
    role_page::SetShown(choiceImg, isSelect);
}

void ActiveSkillChild::SetClickState(bool isClick) {
    isSelect = isClick;
    role_page::SetShown(choiceImg, isClick);
}

void ActiveSkillChild::Click() {
    role_page::PlaySound(UIEffect::Click);
    // The callback runs before the icon marks itself, so a list that clears its marks in the
    // callback still ends with this one marked.
    if (choiceBack_) choiceBack_(curTalentData, &Owner());
    SetClickState(true);
}

}  // namespace mortwake
