#pragma once

#include "battle/damage_info.h"

namespace mortwake {

/// The owner's body size, which picks a gun's scale.
enum class BodyType { Small = 0, Medium = 1, Huge = 2 };
enum class WeaponOwnerType { Player = 0, NPC = 1 };

/// Whoever holds a gun: the player or a scene character.
class IWeaponOwner {
public:
    virtual ~IWeaponOwner() = default;
    virtual BodyType GetBodyType() const = 0;
    virtual WeaponOwnerType GetOwnerType() const = 0;
    virtual const WeaponDmgAddition& GetWeaponDmgAddition() const = 0;
};

}  // namespace mortwake
