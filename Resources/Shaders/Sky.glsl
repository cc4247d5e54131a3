// The sky: a gradient from the bottom colour below the horizon, through the horizon colour, to the top colour,
// by the height of each pixel's view direction.
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
out vec2 v_Clip;
void main() {
    v_Clip = a_Position.xy;
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Clip;
uniform mat4 u_InverseViewProjection;
uniform vec4 u_SkyTop;
uniform vec4 u_SkyHorizon;
uniform vec4 u_SkyBottom;
uniform vec4 u_SkyTint;
out vec4 o_Color;
void main() {
    vec4 nearPoint = u_InverseViewProjection * vec4(v_Clip, -1.0, 1.0);
    vec4 farPoint = u_InverseViewProjection * vec4(v_Clip, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float height = direction.y;
    // The glow hugs the horizon; most of the sky is the top colour.
    vec3 color = height > 0.0 ? mix(u_SkyHorizon.rgb, u_SkyTop.rgb, pow(clamp(height * 2.2, 0.0, 1.0), 0.6))
                              : mix(u_SkyHorizon.rgb, u_SkyBottom.rgb, clamp(-height * 4.0, 0.0, 1.0));
    o_Color = vec4(color * u_SkyTint.rgb, 1.0);
}
#endif
