/*
 * Takes world space to the screen and tells whether a volume may be in sight, both through
 * worldToClip.
 */
#include "engine/render/view.h"

namespace engine {

View View::Overlay(const Vector2& size) {
    View view{.size = size};
    // With a width of 800, x = 0 lands at -1 and x = 800 at 800 * 2 / 800 - 1 = 1. Depth is
    // flattened to 0.
    view.worldToClip[0][0] = 2.f / size.x;
    view.worldToClip[1][1] = 2.f / size.y;
    view.worldToClip[2][2] = 0.f;
    view.worldToClip[3] = Vector4(-1.f, -1.f, 0.f, 1.f);
    return view;
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Matrix rows = glm::transpose(worldToClip);
    const Vector4 center(bounds.Center(), 1.f);
    const Vector3 extents = bounds.Extents();
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Tests the box's corner furthest along the plane's normal: if even that is behind,
            // the whole box is.
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), extents) < 0.f) return false;
        }
    }
    return true;
}

bool View::Sees(const Vector3& center, float radius) const {
    return Sees(Bounds{center - radius, center + radius});
}

Vector3 View::WorldToScreen(const Vector3& point) const {
    const Vector4 clip = worldToClip * Vector4(point, 1.f);
    const Vector2 normalized = clip.w == 0.f ? Vector2(0.f) : Vector2(clip) / clip.w;
    return {(normalized * 0.5f + 0.5f) * size, glm::dot(point - position, forward)};
}

}  // namespace engine
