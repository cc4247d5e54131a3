// Pictures and text of the interface: _MainTex times the vertex colour times _Color, blended over what is there.
#pragma queue Transparent
#pragma blend alpha
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
    // The picture is read linear from an sRGB texture; the interface blends as the designer sees colours.
    vec4 picture = texture(_MainTex, v_Uv);
    o_Color = _Color * u_Tint * v_Color * ToDisplay(picture.rgb, picture.a);
}
#endif
