#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

/// A developers' panel that only shows and hides.
class CoinPanel : public Component {
public:
    void Show(bool isShow) { Owner().SetActive(isShow); }
};

}  // namespace mortwake
