// Standard for a gun that wears a skin: the skin's picture (_DetailMask) painted over the model.
#define SKIN_MASK 1
#include "StandardBody.glsli"
