// Copies the picture as it is.
#include "PostEffects/FullScreen.glsli"

#ifdef FRAGMENT
void main() {
    o_Color = texture(u_Source, v_Uv);
}
#endif
