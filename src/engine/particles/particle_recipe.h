#pragma once

#include "engine/animation/keyframes.h"
#include "engine/base/random.h"

namespace engine {

// A number that is drawn afresh for each particle: `3`, or `[2, 4]`.
struct Between {
    void Read(const Node& node, Reader& reader);
    float Draw(RandomStream& random) const { return random.Range(least, most); }

    float least = 0.f;
    float most = least;
};

// Where particles are born. A disc and a ring lie across the emitter's `direction`.
ENGINE_ENUM(ParticleShape, Ball, Disc, Ring, Box);

// How the particles of one emitter are born, move and change. Lengths are in the units of the emitter's object, and
// follow its scale.
struct ParticleRecipe {
    void Describe(Fields& fields);

    float delay = 0.f;     // seconds before the first pass
    float duration = 1.f;  // seconds of one pass
    bool loop = false;
    int burst = 0;        // particles at the start of each pass
    float rate = 0.f;     // particles a second
    float spacing = 0.f;  // world units that the emitter travels for each particle that it leaves behind
    int limit = 200;

    ParticleShape shape = ParticleShape::Ball;
    Vector3 radius;
    Vector3 direction = UP;
    Between spread{0.f, 180.f};  // degrees away from `direction`
    bool local = false;          // live particles move with the object

    Between life{0.5f};  // seconds
    Between speed;
    float gravity = 0.f;          // negative rises
    float drag = 0.f;             // the rate at which speed decays, a second
    std::optional<float> bounce;  // the share of speed kept at the floor; none falls through it

    Between size{1.f};
    Between angle;  // degrees, clockwise
    Between spin;   // degrees a second
    Keyframes<float> growth{1.f};
    Keyframes<Color> color;
    Keyframes<float> alpha{1.f};
};

}  // namespace engine
