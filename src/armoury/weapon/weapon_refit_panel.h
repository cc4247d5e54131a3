#pragma once

#include "engine/scene/component.h"

namespace mortwake {

class WeaponBaseData;

/// The refit tab: the current gun's refit positions and the refits that fit them.
// TODO: the refit positions, the refit list, upgrading and fitting come with refits; here is the tab's panel, shown
// for an owned gun and hidden by the weapon page.
class WeaponRefitPanel : public Component {
public:
    WeaponBaseData* curGunData = nullptr;

    void Init() {}
    void Show(WeaponBaseData* data);
    void Hide();
    void Refresh() {}
    /// Whether the tab wants its red dot.
    bool CheckRedTip() const { return false; }
};

}  // namespace mortwake
