// Blurs the picture away from a centre (_CenterX, _CenterY in 0..1), by _Strength (the part of the way to the
// centre that the furthest tap reaches). Two passes of eight taps give the smoothness of sixty-four.
#pragma passes 2
#pragma default _CenterX 0.5
#pragma default _CenterY 0.5
#pragma default _Strength 0.1
#include "PostEffects/FullScreen.glsli"

#ifdef FRAGMENT
uniform float _CenterX;
uniform float _CenterY;
uniform float _Strength;
uniform float u_Pass;
void main() {
    const int kTaps = 8;
    vec2 toCentre = vec2(_CenterX, _CenterY) - v_Uv;
    // The second pass fills the gaps between the first pass's taps.
    float reach = u_Pass < 0.5 ? _Strength : _Strength / float(kTaps);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {
        sum += texture(u_Source, v_Uv + toCentre * reach * float(i) / float(kTaps));
    }
    o_Color = sum / float(kTaps);
}
#endif
