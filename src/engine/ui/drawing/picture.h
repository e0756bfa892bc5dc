#pragma once

#include "engine/base/math.h"

namespace engine {

class Texture;

// A rectangle of a texture. It is good for the present frame only, because the atlas may start afresh after it.
struct Picture {
    // `fraction` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
    Vector2 Uv(const Vector2& fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }

    const Texture* texture = nullptr;
    Vector2 bottomLeft{0.f, 1.f};
    Vector2 topRight{1.f, 0.f};
};

}  // namespace engine
