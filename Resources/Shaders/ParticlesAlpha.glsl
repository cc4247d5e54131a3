// Smoke, dust and blood: vertex colour times _MainTex, blended over the picture.
#pragma blend alpha
#include "Particle.glsli"
