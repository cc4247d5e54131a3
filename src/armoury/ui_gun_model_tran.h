#pragma once

#include "data/weapon/weapon_part_data.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Marks the anchor of one weapon part on a showroom gun model.
class UIGunModelTran : public Component {
public:
    WeaponPartType Type = WeaponPartType::Bullet;
};

}  // namespace mortwake
