// Shared by the shaders: the engine's inputs and the sums of light and fog.
// Colours given by materials are as designers see them (sRGB); light is added up linear and turned back at the end.

precision highp float;

uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPosition;
uniform float u_Time;
uniform vec4 u_Tint;

#ifdef FRAGMENT
uniform vec3 u_Ambient;
uniform vec3 u_LightDirection;  // Towards the light.
uniform vec3 u_LightColor;
uniform vec4 u_PointPosition[4];  // xyz, range in w.
uniform vec4 u_PointColor[4];
uniform int u_PointCount;
uniform vec3 u_FogColor;
uniform vec3 u_Fog;  // start, end, on.

vec3 ToLinear(vec3 color) {
    return pow(max(color, vec3(0.0)), vec3(2.2));
}

vec4 ToDisplay(vec3 linearColor, float alpha) {
    return vec4(pow(max(linearColor, vec3(0.0)), vec3(1.0 / 2.2)), alpha);
}

// Light reaching a surface with this normal at this place, linear.
vec3 Irradiance(vec3 normal, vec3 worldPosition) {
    // Sky-ish ambient from above, less from the ground, so shapes keep their form in shade.
    vec3 light = u_Ambient * mix(0.55, 1.0, normal.y * 0.5 + 0.5);
    light += u_LightColor * max(dot(normal, u_LightDirection), 0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_PointCount) break;
        vec3 toLight = u_PointPosition[i].xyz - worldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance / u_PointPosition[i].w, 0.0, 1.0);
        light += u_PointColor[i].rgb * fade * fade * max(dot(normal, toLight / max(distance, 1e-4)), 0.0);
    }
    return light;
}

vec3 ApplyFog(vec3 linearColor, vec3 worldPosition) {
    if (u_Fog.z < 0.5) return linearColor;
    float distance = length(worldPosition - u_CameraPosition);
    float clear = clamp((u_Fog.y - distance) / (u_Fog.y - u_Fog.x), 0.0, 1.0);
    return mix(u_FogColor, linearColor, clear);
}
#endif
