/*
 * Reads a recipe and its ranges from content.
 */
#include "engine/particles/particle_recipe.h"

namespace engine {

void Between::Read(const Node& node, Reader& reader) {
    // Read as a pair, so `[2, 4]` gives a least of 2 and a most of 4; the ends are not sorted.
    Vector2 ends;
    reader.Read(ends, node);
    least = ends.x;
    most = ends.y;
}

void ParticleRecipe::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, delay, duration, loop, burst, rate, spacing, limit);
    ENGINE_OPTIONAL_FIELDS(fields, shape, radius, direction, spread, local);
    ENGINE_OPTIONAL_FIELDS(fields, life, speed, gravity, drag, bounce);
    ENGINE_OPTIONAL_FIELDS(fields, size, angle, spin, growth, color, alpha);
}

}  // namespace engine
