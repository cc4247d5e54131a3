// Grades the picture: _Brightness and _Saturation (1 leaves it as it is), then multiplies by _Tint.
#pragma default _Brightness 1
#pragma default _Saturation 1
#pragma default _Tint 1 1 1 1
#include "PostEffects/FullScreen.glsli"

#ifdef FRAGMENT
uniform float _Brightness;
uniform float _Saturation;
uniform vec4 _Tint;
void main() {
    vec3 color = texture(u_Source, v_Uv).rgb * _Brightness;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(mix(vec3(grey), color, _Saturation) * _Tint.rgb, 1.0);
}
#endif
