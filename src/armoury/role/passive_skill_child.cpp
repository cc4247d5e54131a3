/*
 * Shows a skill's icon and, through OpenDes, hands the skill and its own scene object to the
 * callback given by SetCallBack.
 */
#include "armoury/role/passive_skill_child.h"

#include "app/image_manager.h"
#include "data/role/talent_data.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(PassiveSkillChild, ChoiceTag, FIELDS(image), METHODS(OpenDes));

void PassiveSkillChild::Init(TalentData* talent) {
    curTalentData = talent;
    Refresh();
}

void PassiveSkillChild::Refresh() {
    // The base state is redrawn even when there is no skill; only the icon waits for one.
    ChoiceTag::Refresh();
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = image.TryGet(); icon && images && curTalentData)
        icon->sprite = images->GetSprite(curTalentData->icon);
}

void PassiveSkillChild::OpenDes() {
    if (choiceBack_) choiceBack_(curTalentData, &Owner());
}

}  // namespace mortwake
