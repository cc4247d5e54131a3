// A dead body burning away along its dissolve pattern.
#define DISSOLVE_MAP 1
#include "StandardBody.glsli"
