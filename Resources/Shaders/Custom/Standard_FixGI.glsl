// Standard for baked scenery: where a light map is given it carries the light instead of the sun.
#define FIX_GI 1
#include "StandardBody.glsli"
