// Standard for people: _DetailMask (red) marks skin, tinted by _SkinColor.
#define SKIN_MASK 1
#include "StandardBody.glsli"
