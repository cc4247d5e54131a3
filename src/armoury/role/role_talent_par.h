#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The anchors of a role's talent tree that an earlier form of the talent page used; nothing reads it.
class RoleTalentPar : public Component {
public:
    int roleID = 0;
    std::vector<Ref<SceneObject>> posArr;
};

}  // namespace mortwake
