/*
 * Adds a light to its world's RenderSystem when enabled and removes it when disabled.
 */
#include "engine/render/light.h"

#include "engine/core/describe.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(LightType, Directional, Point);
DESCRIBE(Light, Component, FIELDS(type, color, intensity, range));

void Light::OnEnable() {
    GetWorld().Get<RenderSystem>().AddLight(*this);
}

void Light::OnDisable() {
    // Unlike enabling, this does nothing when the world has no RenderSystem.
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveLight(*this);
}

}  // namespace mortwake
