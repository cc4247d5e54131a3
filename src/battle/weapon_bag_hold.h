#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// One holster position on an outfit's back piece: which guns hang there, and where.
class WeaponBagHold : public Component {
public:
    int index = 0;                  ///< The holster position, 0 or 1.
    std::vector<std::string> Name;  ///< The guns this position carries.
    Ref<SceneObject> trans;         ///< Where such a gun is attached; the holster's own object when unset.

    bool Carries(const std::string& gunName) const;
    SceneObject* Trans();
};

}  // namespace mortwake
