#pragma once

#include "engine/scene/component.h"

namespace mortwake {

class Animator;
class SceneNPC;

/// Keeps an armed NPC's left hand on its gun, as much as the animator's "LeftHandIK" says.
class NPCIK : public Component {
public:
    Ref<SceneNPC> npc;
    Ref<Animator> animator;
    Ref<SceneObject> leftHandIK;  ///< The gun's left-hand anchor unless set.

protected:
    void OnAfterFrame() override;
};

}  // namespace mortwake
