// A body the player aims at, ringed by a glowing rim.
#define RIM 1
#include "StandardBody.glsli"
