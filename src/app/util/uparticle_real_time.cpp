/*
 * Sets unscaledTime on the particle systems it finds whenever the object is enabled; nothing here
 * sets it back on disabling.
 */
#include "app/util/uparticle_real_time.h"

#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(UParticleRealTime, Component);

void UParticleRealTime::OnEnable() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) system->unscaledTime = true;
}

}  // namespace mortwake
