// The enemies' everyday body: the lit, flat-coloured surface.
#include "StandardBody.glsli"
