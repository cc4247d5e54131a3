#pragma once

namespace mortwake {

class SceneObject;

/// Puts interface widget `widget` over 3D point `anchor` as the chapter map's camera sees it, at local z `depth`.
/// Nothing without the map, its camera or a canvas above the widget. Call after the camera moved this frame.
void FollowMapAnchor(SceneObject& widget, const SceneObject& anchor, float depth);

}  // namespace mortwake
