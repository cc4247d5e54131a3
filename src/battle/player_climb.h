#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "stage/switch_able_object.h"

namespace mortwake {

class Collider;
class NavLink;

/// A wall or ledge the player can climb: the link it crosses and the points hands and feet are matched to.
class PlayerClimb : public SwitchAbleObject {
public:
    Ref<NavLink> link;
    Ref<SceneObject> startPoint;               ///< The first step up.
    std::vector<Ref<SceneObject>> stepPoints;  ///< Bottom to top.
    std::vector<Ref<SceneObject>> endPoints;   ///< Over the top; the last is where the climber walks to.
    std::vector<Ref<SceneObject>> downPoints;
    Ref<SceneObject> slideEnd;  ///< The height at which sliding down ends.
    Ref<SceneObject> downEnd;   ///< The last target going down, and where the climber walks to.
    std::vector<Ref<Collider>> allColliders;

    void DoEnable() override { SwitchColliders(true); }
    void DoDisable() override { SwitchColliders(false); }

private:
    void OnWake() override;
    void SwitchColliders(bool on);
};

}  // namespace mortwake
