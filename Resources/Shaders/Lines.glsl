// Lines and trails: vertex colour times _Color times _MainTex, blended, seen from both sides.
#pragma queue Transparent
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#include "UnlitSurface.glsli"

#ifdef FRAGMENT
void main() {
    vec4 color = _Color * u_Tint * v_Color * texture(_MainTex, v_Uv);
    o_Color = ToDisplay(ApplyFog(ToLinear(color.rgb), v_WorldPosition), color.a);
}
#endif
