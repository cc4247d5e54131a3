// Copies the picture as it is.
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
out vec2 v_Uv;
void main() {
    v_Uv = a_Position.xy * 0.5 + 0.5;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
uniform sampler2D u_Source;
out vec4 o_Color;
void main() {
    o_Color = texture(u_Source, v_Uv);
}
#endif
