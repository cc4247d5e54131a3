// Smoke, dust and blood: vertex colour times _MainTex, blended over the picture.
#pragma queue Transparent
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma default _Soft 1
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPosition;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPosition;
in vec2 v_Uv;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Soft;  // 1 fades a quad from its centre, for particles without a picture.
out vec4 o_Color;
void main() {
    vec2 fromCentre = v_Uv * 2.0 - 1.0;
    float soft = mix(1.0, clamp(1.0 - dot(fromCentre, fromCentre), 0.0, 1.0), _Soft);
    vec4 color = _Color * u_Tint * v_Color * texture(_MainTex, v_Uv);
    vec3 fogged = ApplyFog(ToLinear(color.rgb), v_WorldPosition);
    o_Color = ToDisplay(fogged, color.a * soft);
}
#endif
