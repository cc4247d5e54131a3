// Standard that burns away: pixels whose _DissolveTex noise is under _DissolveAmount vanish, with a glowing edge.
#define DISSOLVE 1
#include "StandardBody.glsli"
