// The soft dark patch under a character or prop that sets it on the ground where no shadow map is drawn.
// Drawn on a flat quad (uv 0..1) darkening what is below it by _Strength at its centre.
#pragma queue Transparent-100
#pragma blend multiply
#pragma zwrite off
#pragma cull off
#pragma default _Strength 0.75
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
uniform float _Strength;
out vec4 o_Color;
void main() {
    vec2 fromCentre = v_Uv * 2.0 - 1.0;
    float shade = smoothstep(1.0, 0.2, length(fromCentre)) * _Strength * u_Tint.a;
    o_Color = vec4(vec3(1.0 - shade), 1.0);
}
#endif
