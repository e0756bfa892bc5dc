/*
 * Tests boxes and rectangles for overlap and containment, and fits a new box around a transformed
 * one.
 */
#include "engine/base/geometry.h"

namespace engine {

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    if (IsEmpty()) return {};
    Vector3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vector3(matrix[axis])) * (max[axis] - min[axis]);
    return Around(TransformPoint(matrix, Center()), size);
}

bool Rect::Contains(Vector2 point) const {
    // The far edges are excluded, so neighbours never share a point.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

}  // namespace engine
