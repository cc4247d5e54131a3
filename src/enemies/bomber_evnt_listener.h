#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class EnemyBomber;

/// Passes the burst key frame of an animation on a bomber's child object on to the bomber.
class BomberEvntListener : public Component {
public:
    Ref<EnemyBomber> bomber;

    void DoBomb();
};

}  // namespace mortwake
