#pragma once

#include "app/choice_tag.h"
#include "engine/core/math.h"

namespace mortwake {

class RoleData;
class UIText;

/// A role's tab on the legacy role page: a lock mark while the role is locked, and it stands higher while selected.
class RoleTag : public ChoiceTag {
public:
    /// Units the selected tab is raised by.
    static constexpr float kRaise = 20;

    RoleData* curRoleData = nullptr;
    Ref<SceneObject> lockObj;
    Ref<UIText> lockTxt;
    Vec3 initpos{0};

    void Init() override;
    void Refresh() override;
    void SetData(RoleData* data) { curRoleData = data; }
};

}  // namespace mortwake
