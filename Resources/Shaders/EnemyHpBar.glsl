// The bar above an enemy's head: _Color (the material sets it) up to _Slider (0..1) of its width, _BackColor
// beyond, drawn over the body.
#pragma queue Transparent+10
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma default _Slider 1
#pragma default _BackColor 0.08 0.08 0.08 0.75
#include "UnlitSurface.glsli"

#ifdef FRAGMENT
uniform float _Slider;
uniform vec4 _BackColor;
void main() {
    vec4 tint = v_Uv.x <= _Slider ? _Color : _BackColor;
    o_Color = ToDisplay(ToLinear(tint.rgb), tint.a);
}
#endif
