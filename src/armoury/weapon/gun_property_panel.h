#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// The older gun page's property panel: the current gun's parts and the older modification cards.
// TODO: its part entries, the modification cards and their buy block come with the older property panel; here is
// the panel the older page shows and hides.
class GunPropertyPanel : public Component {
public:
    void Init() {}
    void Show();
    void Close();
    void Refresh() {}
};

}  // namespace mortwake
