#pragma once

#include <algorithm>

#include "engine/base/math.h"

namespace engine {

// Calls `plot(x, y, weights)` for each pixel of a grid whose centre the triangle covers, whichever way it winds.
// The weights are those of the three corners.
template <class Plot>
void Rasterize(Vector2 a, Vector2 b, Vector2 c, int width, int height, Plot plot) {
    const auto side = [](Vector2 from, Vector2 to, Vector2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const float area = side(a, b, c);
    if (area == 0.f) return;

    const Vector2 last(width - 1, height - 1);
    const glm::ivec2 low(glm::clamp(glm::min(a, glm::min(b, c)), Vector2(0.f), last));
    const glm::ivec2 high(glm::clamp(glm::max(a, glm::max(b, c)), Vector2(0.f), last));
    const float scale = 1.f / area;
    constexpr float SEAM = -1e-5f;  // rounding must not open a crack between neighbours
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vector2 center = Vector2(x, y) + 0.5f;
            const Vector3 weights = Vector3(side(b, c, center), side(c, a, center), side(a, b, center)) * scale;
            if (weights.x >= SEAM && weights.y >= SEAM && weights.z >= SEAM) plot(x, y, weights);
        }
    }
}

}  // namespace engine
