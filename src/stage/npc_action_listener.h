#pragma once

#include "engine/scene/component.h"

namespace mortwake {

class SceneNPC;

/// Hears the NPC's clip events on its model: the shot frame and the end of its death.
class NpcActionListener : public Component {
public:
    Ref<SceneNPC> npc;

    /// The attack clip's shot frame.
    void OnPlayerShoot();
    /// The death clip's end: the body goes.
    void OnHide();
};

}  // namespace mortwake
