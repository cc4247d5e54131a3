#include "engine/render/environment.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace mortwake {

void Environment::OnEnable() {
    GetWorld().Get<RenderSystem>().AddEnvironment(*this);
}

void Environment::OnDisable() {
    if (RenderSystem* system = GetWorld().TryGet<RenderSystem>()) system->RemoveEnvironment(*this);
}

}  // namespace mortwake
