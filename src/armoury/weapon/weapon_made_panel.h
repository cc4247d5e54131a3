#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// The crafting tab: the guns that can be made from debris, and those being made.
// TODO: the grid of makeable guns, the crafting pop-up and the finish-now paths come with crafting; here is the
// tab's panel, shown and hidden by the weapon page.
class WeaponMadePanel : public Component {
public:
    void Init() {}
    void Show();
    void Hide();
    void Refresh() {}
    /// Whether the tab wants its red dot.
    bool CheckRedTip() const { return false; }
};

}  // namespace mortwake
