#pragma once

#include "app/choice_tag.h"

namespace mortwake {

class RoleData;
class UIText;

/// A role's tab on the role and talent pages: a lock mark while the role is locked and, when the tab has one, the
/// mark of the role that goes into battle.
class RoleChoiceTag : public ChoiceTag {
public:
    RoleData* curRoleData = nullptr;
    Ref<SceneObject> lockObj;
    Ref<UIText> lockTxt;
    Ref<SceneObject> selectObj;  ///< Optional.
    Ref<UIText> selectTxt;       ///< Optional.

    void Init() override;
    void Refresh() override;
    void SetData(RoleData* data) { curRoleData = data; }
};

}  // namespace mortwake
