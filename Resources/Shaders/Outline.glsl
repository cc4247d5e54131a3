// The hull behind a model, pushed out along its normals by _OutlineWidth metres: drawn with a second material,
// it gives the model a rim of _OutlineColor.
#pragma cull front
#pragma queue Geometry+10
#pragma default _OutlineColor 0 0 0 1
#pragma default _OutlineWidth 0.02
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
uniform float _OutlineWidth;
out vec3 v_WorldPosition;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    world.xyz += normalize(mat3(u_Model) * a_Normal) * _OutlineWidth;
    v_WorldPosition = world.xyz;
    gl_Position = u_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPosition;
uniform vec4 _OutlineColor;
out vec4 o_Color;
void main() {
    o_Color = ToDisplay(ApplyFog(ToLinear(_OutlineColor.rgb * u_Tint.rgb), v_WorldPosition), _OutlineColor.a);
}
#endif
