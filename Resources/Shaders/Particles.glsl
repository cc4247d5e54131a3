// Sparks, fire and flashes: vertex colour times _MainTex, added onto the picture.
#pragma blend additive
#include "Particle.glsli"
