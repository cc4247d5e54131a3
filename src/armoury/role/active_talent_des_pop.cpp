/*
 * Fills a pop-up with a talent's icon, name, kind and description. Init stores the talent, places
 * the pop-up by the given object, activates it and then fills it. Refresh reads the stored talent
 * again, so it can also be called by itself.
 */
#include "armoury/role/active_talent_des_pop.h"

#include "app/image_manager.h"
#include "app/ui_text.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/talent_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(ActiveTalentDesPop, Component, FIELDS(talentImg, talentNameTxt, typeTxt, desTxt, typeColors), METHODS(Hide));

void ActiveTalentDesPop::Init(TalentData* talentData, SceneObject* tran) {
    curTalentData = talentData;
    if (tran) role_page::PlaceAtAnchorHeight(Owner(), *tran);
    Show();
    Refresh();
}

void ActiveTalentDesPop::Show() {
    Owner().SetActive(true);
}

void ActiveTalentDesPop::Hide() {
    Owner().SetActive(false);
}

void ActiveTalentDesPop::Refresh() {
    const TalentData* talent = curTalentData;
    // Without a talent the icon and texts stay as they were.
    if (!talent) return;
    ImageManager* images = ImageManager::Instance();
    if (UiImage* icon = talentImg.TryGet(); icon && images) icon->sprite = images->GetSprite(talent->icon);
    if (UIText* name = talentNameTxt.TryGet()) name->SetText(talent->name);
    const char* kind = nullptr;
    // Index into typeColors: 0 for an active skill, 1 for a passive one.
    size_t colour = 0;
    if (talent->skillType == SkillType::ActiveSkill) {
        kind = "MAIN_SKILL_RELEASE";
    } else if (talent->skillType == SkillType::PassiveSkill) {
        kind = "PASSIVE_POP_TALENT";
        colour = 1;
    } else {
        return;
    }
    if (UIText* type = typeTxt.TryGet()) {
        // A colour list too short for the index leaves the line's colour alone; the text is set
        // all the same.
        if (colour < typeColors.size()) type->SetColor(typeColors[colour]);
        type->SetText(kind);
    }
    if (UIText* description = desTxt.TryGet()) description->SetText(talent->describe);
}

}  // namespace mortwake
