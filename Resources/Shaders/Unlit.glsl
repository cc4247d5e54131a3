// A surface that ignores light: _Color times _MainTex times the vertex colour, fogged.
#include "UnlitSurface.glsli"

#ifdef FRAGMENT
void main() {
    vec4 picture = texture(_MainTex, v_Uv);
    vec4 tint = _Color * u_Tint * v_Color;
    o_Color = ToDisplay(ApplyFog(ToLinear(tint.rgb) * picture.rgb, v_WorldPosition), tint.a * picture.a);
}
#endif
