#include "menu/map/map_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "menu/map/map_page.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

void FollowMapAnchor(SceneObject& widget, const SceneObject& anchor, float depth) {
    UIMapScene* scene = MapPage::MapScene();
    Camera* mapCamera = scene ? scene->mapCamera.TryGet() : nullptr;
    const Canvas* canvas = widget.GetComponentInParent<Canvas>();
    SceneObject* parent = widget.Parent();
    if (!mapCamera || !canvas || !parent) return;
    // The interface is laid out in its root canvas's units, which the canvas maps to the screen's pixels.
    const Canvas& root = canvas->RootCanvas();
    const Vec3 screen = mapCamera->WorldToScreenPoint(anchor.Position());
    const Vec2 onCanvas = root.ScreenToCanvas(Vec2(screen.x, screen.y));
    const Vec3 world = root.Owner().TransformPoint(Vec3(onCanvas.x, onCanvas.y, 0));
    Vec3 local = parent->InverseTransformPoint(world);
    // Layout places the widget from its offset, so the offset moves with it.
    if (auto* placement = widget.GetComponent<Placement>()) {
        const Vec3 now = widget.LocalPosition();
        placement->offset += Vec2(local.x - now.x, local.y - now.y);
    }
    local.z = depth;
    widget.SetLocalPosition(local);
}

}  // namespace mortwake
