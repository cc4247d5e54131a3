/*
 * Adds a scene's light and fog settings to the world's RenderSystem while the component is
 * enabled.
 */
#include "engine/render/environment.h"

#include "engine/core/describe.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(FogSettings, void, FIELDS(enabled, color, start, end));
DESCRIBE(SkySettings, void, FIELDS(top, horizon, bottom, tint));
DESCRIBE(Environment, Component, FIELDS(ambient, fog, sky, lightmaps));

void Environment::OnEnable() {
    GetWorld().Get<RenderSystem>().AddEnvironment(*this);
}

void Environment::OnDisable() {
    // With no render system in the world there is nothing to leave.
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveEnvironment(*this);
}

}  // namespace mortwake
