// The lit surface that Standard and its variants share. Variants define, before including this file:
// SKIN_MASK (a _DetailMask picks where _SkinColor tints), DISSOLVE (_DissolveTex noise eats the surface as
// _DissolveAmount goes 0..1, with a glowing _DissolveEdgeColor rim), FIX_GI (baked light replaces the sun).

#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma default _EmissionColor 0 0 0 1
#pragma default _SkinColor 1 1 1 1
#pragma default _DissolveEdgeColor 1 0.5 0.1 1
#pragma default _DissolveEdgeWidth 0.05
#pragma default _Cutoff 0.5
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_Uv2;
uniform vec4 _MainTex_ST;
uniform vec4 u_LightmapScaleOffset;
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec2 v_Uv;
out vec2 v_Uv2;
out vec4 v_Color;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    // Fine for the uniform and mirrored scales that models use.
    v_Normal = mat3(u_Model) * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Uv2 = a_Uv2 * u_LightmapScaleOffset.xy + u_LightmapScaleOffset.zw;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec2 v_Uv2;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform sampler2D u_Lightmap;
uniform float u_LightmapOn;
#ifdef SKIN_MASK
uniform sampler2D _DetailMask;
uniform vec4 _SkinColor;
#endif
#ifdef DISSOLVE
uniform sampler2D _DissolveTex;
uniform float _DissolveAmount;
uniform vec4 _DissolveEdgeColor;
uniform float _DissolveEdgeWidth;
#endif
out vec4 o_Color;
void main() {
    vec4 picture = texture(_MainTex, v_Uv);
    vec3 albedo = ToLinear(_Color.rgb * u_Tint.rgb * v_Color.rgb) * picture.rgb;
    float alpha = _Color.a * u_Tint.a * v_Color.a * picture.a;
#ifdef SKIN_MASK
    albedo = mix(albedo, albedo * ToLinear(_SkinColor.rgb), texture(_DetailMask, v_Uv).r);
#endif
    vec3 emission = ToLinear(_EmissionColor.rgb);
#ifdef DISSOLVE
    float noise = texture(_DissolveTex, v_Uv).r;
    if (noise < _DissolveAmount) discard;
    if (_DissolveAmount > 0.0 && noise < _DissolveAmount + _DissolveEdgeWidth) emission += ToLinear(_DissolveEdgeColor.rgb) * 2.0;
#endif
    vec3 normal = normalize(v_Normal);
    vec3 light = Irradiance(normal, v_WorldPosition);
#ifdef FIX_GI
    // Baked light holds the sun and the bounce; only ambient and point lights are added live.
    if (u_LightmapOn > 0.5) {
        light = texture(u_Lightmap, v_Uv2).rgb * 2.0 + u_Ambient * 0.25;
    }
#else
    if (u_LightmapOn > 0.5) light *= texture(u_Lightmap, v_Uv2).rgb;
#endif
    vec3 color = albedo * light + emission;
    o_Color = ToDisplay(ApplyFog(color, v_WorldPosition), alpha);
}
#endif
