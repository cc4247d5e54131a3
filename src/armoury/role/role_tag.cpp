#include "armoury/role/role_tag.h"

#include "app/ui_text.h"
#include "armoury/role/role_page_kit.h"
#include "data/role/role_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(RoleTag, ChoiceTag, FIELDS(lockObj, lockTxt));

void RoleTag::Init() {
    // Layout places an object with a placement by its offset, so that is where the tab's rest is kept.
    if (const auto* place = GetComponent<Placement>())
        initpos = Vec3(place->offset, 0);
    else
        initpos = Owner().LocalPosition();
    ChoiceTag::Init();
    if (UIText* lock = lockTxt.TryGet()) lock->SetText("LOCK");
}

void RoleTag::Refresh() {
    ChoiceTag::Refresh();
    if (curRoleData) role_page::SetShown(lockObj, !curRoleData->saveData.isUnlock);
    const Vec3 at = isChoice ? initpos + Vec3(0, kRaise, 0) : initpos;
    if (auto* place = GetComponent<Placement>()) {
        place->offset = Vec2(at);
        place->Refresh();
    } else {
        Owner().SetLocalPosition(at);
    }
}

}  // namespace mortwake
