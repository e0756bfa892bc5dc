#pragma once

#include "engine/base/math.h"

namespace engine {

class Node;
class Reader;

// Distances inwards from the sides of a rectangle; negative ones lead outwards. Content writes one number for all
// sides, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    Vector2 Total() const { return Low() + High(); }
    Rect Inside(const Rect& rect) const { return Rect::Between(rect.Min() + Low(), rect.Max() - High()); }

    void Read(const Node& node, Reader& reader);
    bool operator==(const Insets&) const = default;

    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;
};

}  // namespace engine
