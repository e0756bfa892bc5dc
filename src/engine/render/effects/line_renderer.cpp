/*
 * Draws a stored list of points as a ribbon, moving local ones into the world at each draw and
 * leaving the stored ones as they were set.
 */
#include "engine/render/effects/line_renderer.h"

namespace engine {

ENGINE_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    ENGINE_OPTIONAL_FIELDS(fields, points, local);
}

void LineRenderer::Draw(DrawList& list) const {
    if (!local) return DrawThrough(list, points);
    std::vector<Vector3> inWorld;
    inWorld.reserve(points.size());
    for (const Vector3& point : points) inWorld.push_back(Object().ToWorldPoint(point));
    DrawThrough(list, inWorld);
}

}  // namespace engine
