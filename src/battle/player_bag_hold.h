#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class WeaponBagHold;

/// The back holster of an outfit: where the guns the player is not holding hang.
class PlayerBagHold : public Component {
public:
    std::vector<Ref<WeaponBagHold>> list;

    /// The first holster, in list order, that carries the gun at that position; nullptr when none does.
    SceneObject* GetWeaponTrans(const std::string& name, int index) const;
};

}  // namespace mortwake
