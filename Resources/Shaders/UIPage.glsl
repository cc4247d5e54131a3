// A whole page of the interface in few draws: each vertex says (in a_Uv2.x) whether it shows the picture times its
// colour (0), its colour with the glyph atlas's coverage as alpha (1), or its colour alone (2).
#pragma queue Transparent
#pragma blend alpha
#pragma zwrite off
#pragma ztest always
#pragma cull off
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_Uv2;
out vec2 v_Uv;
out vec4 v_Color;
out float v_Mode;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Mode = a_Uv2.x;
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
in float v_Mode;
uniform sampler2D _MainTex;
uniform sampler2D _GlyphTex;
// Coverage below which a pixel is left out: 0 for drawing, a cutoff for a mask's stencil draws, so a mask takes its
// picture's shape (a round hole) rather than its rectangle. The colour's own alpha does not count: a mask is often
// drawn all but clear.
uniform float _AlphaClip;
out vec4 o_Color;
void main() {
    vec4 color = v_Color * u_Tint;
    float coverage = 1.0;
    if (v_Mode < 0.5) {
        // Pictures are read linear from sRGB textures; the interface blends as the designer sees colours.
        vec4 picture = texture(_MainTex, v_Uv);
        color *= ToDisplay(picture.rgb, picture.a);
        coverage = picture.a;
    } else if (v_Mode < 1.5) {
        coverage = texture(_GlyphTex, v_Uv).r;
        color.a *= coverage;
    }
    if (coverage < _AlphaClip) discard;
    o_Color = color;
}
#endif
