#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Destroys its object once it has lived `life` seconds: dropped magazines, knocked-off armour.
class RemoveTimerScript : public Component {
public:
    float life = 0;  ///< Seconds.
    double createdTime = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace mortwake
