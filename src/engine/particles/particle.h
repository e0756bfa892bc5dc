#pragma once

#include "engine/particles/particle_recipe.h"

namespace engine {

// One live particle, in the world or, when its recipe is `local`, in the space of its emitter's object.
struct Particle {
    // `placement` takes the emitter's space to the one in which the particle lives.
    static Particle Born(const ParticleRecipe& recipe, const Matrix& placement, RandomStream& random);

    void Advance(const ParticleRecipe& recipe, float seconds);
    // From 0 at birth to 1 at death.
    float Progress() const { return age / life; }

    Vector3 position;
    Vector3 velocity;
    Vector3 heading;    // of unit length, also at rest
    float size = 0.f;   // at present
    Color color;        // at present
    float angle = 0.f;  // degrees, clockwise
    float spin = 0.f;
    float age = 0.f;
    float life = 0.f;
    float startSize = 0.f;
    float gravity = 0.f;
};

}  // namespace engine
