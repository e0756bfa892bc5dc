/*
 * Makes single particles from a recipe and moves them on step by step. `Born` draws the starting
 * values from the given stream and carries them through `placement`; `Advance` then ages and moves
 * the particle and derives its present size and color. Removing one that has outlived its `life`
 * is left to the caller.
 */
#include "engine/particles/particle.h"

namespace engine {
namespace {

// Just clear of the floor and of the shadows on it.
constexpr float RESTING_HEIGHT = 0.3f;
constexpr float GRIP_OF_FLOOR = 0.6f;

// Even over the band of the sphere that lies within `spread` of FORWARD.
Vector3 DirectionWithin(const Between& spread, const Vector2& outwards, RandomStream& random) {
    // Equal steps of the cosine cover equal areas of a sphere, hence the draw between cosines and
    // not between angles. A spread of 0 to 180 draws from -1 to 1, the whole sphere.
    const float ahead =
        random.Range(std::cos(spread.most * DEGREES_TO_RADIANS), std::cos(spread.least * DEGREES_TO_RADIANS));
    return {outwards * std::sqrt(Clamp01(1.f - ahead * ahead)), ahead};
}

Vector3 PlaceWithin(ParticleShape shape, const Vector3& outwards, RandomStream& random) {
    switch (shape) {
        case ParticleShape::Disc:
            // The root keeps the density even: a draw of 0.25 lands at half the radius, within
            // which a quarter of the area lies.
            return outwards * std::sqrt(random.Value());
        case ParticleShape::Ring:
            return outwards;
        case ParticleShape::Box:
            return Vector3{random.Value(), random.Value(), random.Value()} * 2.f - 1.f;
        case ParticleShape::Ball:
            break;
    }
    return random.InsideUnitSphere();
}

void Bounce(Particle& particle, float keptSpeed) {
    particle.position.y = RESTING_HEIGHT;
    // Called only for a falling particle, so the minus sends it up: with 0.5 kept, -4 becomes 2.
    particle.velocity *= Vector3(GRIP_OF_FLOOR, -keptSpeed, GRIP_OF_FLOOR);
    particle.spin *= GRIP_OF_FLOOR;
}

}  // namespace

Particle Particle::Born(const ParticleRecipe& recipe, const Matrix& placement, RandomStream& random) {
    const Quaternion aim = LookRotation(recipe.direction);
    const float bearing = random.Range(0.f, 2.f * PI);
    const Vector2 outwards(std::cos(bearing), std::sin(bearing));
    // Uses the same `outwards` as the heading below, so particles of a disc or ring fly away from
    // its center, each on its own side.
    const Vector3 place = PlaceWithin(recipe.shape, aim * Vector3(outwards, 0.f), random) * recipe.radius;
    // The scale along x stands for all three axes.
    const float scale = Length(TransformVector(placement, RIGHT));

    Particle particle;
    particle.position = TransformPoint(placement, place);
    particle.heading = Normalized(TransformVector(placement, aim * DirectionWithin(recipe.spread, outwards, random)));
    particle.velocity = particle.heading * (recipe.speed.Draw(random) * scale);
    particle.gravity = recipe.gravity * scale;
    particle.life = recipe.life.Draw(random);
    particle.startSize = recipe.size.Draw(random) * scale;
    particle.angle = recipe.angle.Draw(random);
    particle.spin = recipe.spin.Draw(random);
    // Moves nothing, but sets size and color for progress 0. `life` must be drawn by now, since
    // progress divides by it.
    particle.Advance(recipe, 0.f);
    return particle;
}

void Particle::Advance(const ParticleRecipe& recipe, float seconds) {
    age += seconds;
    velocity.y -= gravity * seconds;
    // Dividing never turns the velocity round, however long the step: a drag of 2 over 1 s leaves
    // a third.
    velocity /= 1.f + recipe.drag * seconds;
    position += velocity * seconds;
    angle += spin * seconds;
    if (recipe.bounce && position.y < RESTING_HEIGHT && velocity.y < 0.f) Bounce(*this, *recipe.bounce);
    // A particle at rest has no direction of travel and keeps its last heading.
    if (const Vector3 travel = Normalized(velocity); travel != ZERO) heading = travel;

    const float progress = Progress();
    size = startSize * recipe.growth.Sample(progress).x;
    color = AsColor(recipe.color.Sample(progress));
    color.a *= recipe.alpha.Sample(progress).x;
}

}  // namespace engine
