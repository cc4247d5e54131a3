#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Player;

/// Hears the walking clips' step events on the character and plays a footstep.
class PlayerAniEvntListener : public Component {
public:
    Ref<Player> player;

    void PlayFootStep();

private:
    void OnWake() override;
};

}  // namespace mortwake
