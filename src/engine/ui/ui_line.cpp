/*
 * Builds a thick polyline in two passes: first one sideways offset for each point, then one quad
 * for each segment. Neighbouring quads use the same offset at their common point, so they meet
 * without a gap.
 */
#include "engine/ui/ui_line.h"

#include <cmath>

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(UiLine, Graphic, FIELDS(points, width, closed));

namespace {

constexpr float kMitreLimit = 4;  // times half the width

Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    // Two equal points have no direction; the zero result lets Build fall back on the neighbouring
    // segment.
    return length > 0 ? Vec2(-along.y, along.x) / length : Vec2(0);
}

}  // namespace

bool UiLine::FieldsChanged() {
    if (points == builtPoints_ && width == builtWidth_ && closed == builtClosed_) return false;
    builtPoints_ = points;
    builtWidth_ = width;
    builtClosed_ = closed;
    return true;
}

void UiLine::Build(UiMesh& mesh, const Rect&) {
    const size_t count = points.size();
    if (count < 2 || !(width > 0) || !std::isfinite(width)) return;
    const float half = width / 2;
    // The offset of each point's two edge vertices: the mitre of its segments' normals.
    std::vector<Vec2> offsets(count);
    for (size_t i = 0; i < count; ++i) {
        const bool first = i == 0, last = i + 1 == count;
        const Vec2 before = !first   ? Normal(points[i - 1], points[i])
                            : closed ? Normal(points[count - 1], points[0])
                                     : Vec2(0);
        const Vec2 after = !last ? Normal(points[i], points[i + 1]) : closed ? Normal(points[i], points[0]) : Vec2(0);
        Vec2 mitre = before + after;
        // Where the line doubles back the two normals cancel, so one segment's normal is used
        // instead and the end is flat.
        if (glm::length(mitre) < 1e-6f) mitre = after != Vec2(0) ? after : before;
        mitre = glm::length(mitre) > 0 ? glm::normalize(mitre) : Vec2(0);
        const Vec2 reference = after != Vec2(0) ? after : before;
        const float cosine = glm::dot(mitre, reference);
        // Dividing by the cosine keeps the width constant round a bend: at a right angle with
        // width 2, 1 / 0.707 gives a reach of 1.41. Sharper bends stop at 4.
        const float reach = cosine > 1 / kMitreLimit ? half / cosine : half * kMitreLimit;
        offsets[i] = mitre * reach;
    }
    const size_t segments = closed ? count : count - 1;
    for (size_t s = 0; s < segments; ++s) {
        const size_t a = s, b = (s + 1) % count;
        const UiVertex corners[4] = {
            {points[a] - offsets[a], {0, 0}, color},
            {points[a] + offsets[a], {0, 1}, color},
            {points[b] + offsets[b], {1, 1}, color},
            {points[b] - offsets[b], {1, 0}, color},
        };
        mesh.AddQuad(corners);
    }
}

}  // namespace mortwake
