#pragma once

#include <vector>

#include "battle/envirment_effect_config.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Player;

/// An effect object: each time it is switched on it hands its records, in order, to the scene's EnvirmentManager.
class ShowEnvirmentEffect : public Component {
public:
    std::vector<EnvirmentEffectConfig> envirmentConfigs;
    Ref<Player> roleSelef;  ///< The player among its parents, noted when enabled.

private:
    void OnEnable() override;
};

}  // namespace mortwake
