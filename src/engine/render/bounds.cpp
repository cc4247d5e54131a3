#include "engine/render/bounds.h"

namespace mortwake {

void Bounds::Encapsulate(const Vec3& point) {
    if (Empty()) {
        center = point;
        extents = Vec3(0);
        return;
    }
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.Empty()) return;
    if (Empty()) {
        *this = other;
        return;
    }
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return *this;
    // The half size along each world axis is the sum of the absolute projections of the local half axes.
    Vec3 newCenter = Vec3(matrix * Vec4(center, 1));
    Mat4 absolute(0);
    for (int column = 0; column < 3; ++column) absolute[column] = glm::abs(matrix[column]);
    Vec3 newExtents = Vec3(absolute * Vec4(extents, 0));
    return {newCenter, newExtents};
}

}  // namespace mortwake
