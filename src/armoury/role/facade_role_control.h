#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class RoleFacadeData;
enum class FacadeType;

/// A holder of a role model for outfit changes that an earlier form of the role page used; nothing calls it and
/// its operations do nothing.
class FacadeRoleControl : public Component {
public:
    Ref<SceneObject> roleModel;

    void Refresh() {}
    void TakeOffFacade(FacadeType) {}
    void EquipedFacade(RoleFacadeData*) {}
};

}  // namespace mortwake
