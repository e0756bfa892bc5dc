/*
 * Turns the living particles into quads. `Draw` chooses one picture and paint for the system, then
 * takes each visible particle's axes from `HalfAxes` and its part of the sprite from `TileAt`. The
 * system itself is left unchanged.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/effects/decal.h"

namespace engine {

Rect ParticleSheet::TileAt(float progress) const {
    const float inCycle = Repeat(progress * static_cast<float>(cycles), 1.f);
    // With 4 columns, 2 rows and one cycle, progress 0.7 gives frame 5: column 1 of row 1. With
    // `row` set to 1 it gives 2 + 4 = 6, column 2 of that row.
    const int frame =
        FloorToInt(inCycle * static_cast<float>(row ? columns : columns * rows)) + row.value_or(0) * columns;
    const Vector2 size = 1.f / Vector2(columns, rows);
    const Vector2 corner = Vector2(frame % columns, frame / columns % rows) * size;
    return Rect::Between(corner, corner + size);
}

void ParticleSystem::Draw(DrawList& list) const {
    if (mIsManual || mParticles.empty()) return;
    const View& view = list.CurrentView();
    // The counterpart of `Emit`: particles that are not local already lie in the world.
    const Matrix placement = mRecipe.local ? Object().WorldMatrix() : Matrix(1.f);
    const float scale = Length(TransformVector(placement, RIGHT));

    // One picture serves all of them, made for the size that a particle starts with.
    const Particle& newest = mParticles.back();
    // The width of the whole sheet, of which a particle shows one column.
    const float width = newest.startSize * scale * static_cast<float>(sheet.columns);
    const Picture picture = PictureFor(sprite, view, TransformPoint(placement, newest.position), width);
    const Paint paint = EffectPaint(picture, additive, order);

    // A copy, since placing the stored particle would move it again with every drawing.
    for (Particle particle : mParticles) {
        particle.position = TransformPoint(placement, particle.position);
        particle.heading = TransformVector(placement, particle.heading);
        particle.size *= scale;
        if (!view.Sees(particle.position, particle.size * stretch)) continue;

        const auto [right, up] = HalfAxes(particle, view);
        // `right` is half the width: a pivot of 0.5 shifts nothing, and 0 puts the particle on the
        // left edge.
        Vector3 center = particle.position + right * (1.f - 2.f * pivot);
        // Drawn a little nearer than it is, or the floor and the body that it bursts on would slice it.
        if (facing != ParticleFacing::Ground) center += Normalized(view.position - center) * (particle.size * 0.5f);
        list.AddQuads(paint, QuadOf(center, right, up, picture, particle.color, sheet.TileAt(particle.Progress())));
    }
}

std::pair<Vector3, Vector3> ParticleSystem::HalfAxes(const Particle& particle, const View& view) const {
    const bool liesFlat = facing == ParticleFacing::Ground;
    const Vector3 right = liesFlat ? RIGHT : view.right;
    const Vector3 up = liesFlat ? FORWARD : view.up;

    const float radians = particle.angle * DEGREES_TO_RADIANS;
    // The minus makes it clockwise: at 90 degrees the picture's right side points down.
    Vector2 along(std::cos(radians), -std::sin(radians));
    if (facing == ParticleFacing::Motion)
        along = Normalized(Vector2(Dot(particle.heading, right), Dot(particle.heading, up)));

    along *= particle.size * 0.5f;
    // The second axis is the first turned by a quarter. Only the first is stretched, so the height
    // stays `size`.
    return {(right * along.x + up * along.y) * stretch, up * along.x - right * along.y};
}

}  // namespace engine
