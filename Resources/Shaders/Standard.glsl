// The lit, flat-coloured surface of the world: _Color times _MainTex times the vertex colour.
#include "StandardBody.glsli"
