/*
 * Gives the prop state names and the shared prop fields to the engine's description system.
 */
#include "stage/prop.h"

#include "engine/core/describe.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE_ENUM(GamePropState, NONE, DORMANT, ACTIVATE);
DESCRIBE(Prop, Component, FIELDS(PropObject, Effect, Duration));

}  // namespace mortwake
