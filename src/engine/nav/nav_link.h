#pragma once

#include "engine/core/ref.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace mortwake {

class NavSurface;

/// A way across what the surface does not cover, from one node to another: a climb, a jump, a ladder, told apart
/// by its area. Added while enabled; `activated` opens and closes it at once.
class NavLink : public Component {
public:
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    int area = 0;
    bool bidirectional = true;
    float radius = 0.5f;  ///< How far the nodes may be from the surface, metres.
    bool activated = true;

    /// The surface it joins: the one its nodes stand on when it is enabled.
    NavSurface* Surface() const { return surface_; }

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;

    NavSurface* surface_ = nullptr;
    NavLinkId id_;
    bool appliedActivated_ = true;
    int index_ = -1;
};

}  // namespace mortwake
