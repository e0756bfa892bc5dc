#pragma once

#include "engine/base/vector.h"

namespace engine {

// A half-line. Its direction need not be of unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = FORWARD;

    Vector3 PointAt(float distance) const { return origin + Normalized(direction) * distance; }
};

// A box along the axes. The default one is empty: it contains nothing, and grows round whatever it is given.
struct Bounds {
    Vector3 min{INFINITE};
    Vector3 max{-INFINITE};

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return IsEmpty() ? ZERO : (min + max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? ZERO : max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const;
    // The smallest box round this one once it has been transformed.
    Bounds Transformed(const Matrix& matrix) const;

    void Include(Vector3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

// A rectangle by its bottom left corner and its size; y points up.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    // The top and right edges lie outside.
    bool Contains(Vector2 point) const;

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
