// Depth only, as the key light sees it: what the shadow map is drawn with.
#include "Common.glsli"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
void main() {
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
