#pragma once

#include "engine/base/math.h"

namespace engine {

class Node;
class Reader;

// A point or a span of a rectangle, in fractions of its size from the bottom left. Content writes a name such as
// `top`, `bottomLeft` or `stretchTop`, or else [x, y] or [left, bottom, right, top].
struct Anchor {
    static constexpr Anchor Point(float x, float y) { return {{x, y}, {x, y}}; }
    static constexpr Anchor Stretch() { return {{0.f, 0.f}, {1.f, 1.f}}; }

    Vector2 Middle() const { return (min + max) / 2.f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }

    void Read(const Node& node, Reader& reader);

    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};
};

}  // namespace engine
