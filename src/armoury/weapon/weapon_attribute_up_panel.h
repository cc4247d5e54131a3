#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class WeaponInfo;

/// The parts upgrade view of the upgrade tab: the current gun's attribute block beside its parts.
// TODO: the part entries, their levels, costs, timers and the detail box come with the parts upgrade; here is the
// view with the gun's attribute block, which the upgrade tab switches to and back from.
class WeaponAttributeUpPanel : public Component {
public:
    Ref<WeaponInfo> weaponInfo;

    void Init();
    void Show();
    void Close();
    void Refresh();
};

}  // namespace mortwake
