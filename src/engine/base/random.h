#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/vector.h"

namespace engine {

// A stream of random numbers that is the same on every machine for a given seed. The rules of the game draw from
// Random(). Whatever is only seen or heard (particles, noise, synthesis) keeps a stream of its own, so that changing
// an effect never changes a fight.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : mState(seed) {}

    void Seed(std::uint64_t seed) { mState = seed; }
    std::uint64_t NextBits();

    // Excludes the top, and gives the minimum when the range is empty.
    int Range(int min, int max);
    // Includes both ends, which may come in either order.
    float Range(float min, float max);
    // From 0 to 1, both included.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    // The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t mState;
};

// The stream that the rules of the game share, seeded at launch.
RandomStream& Random();

}  // namespace engine
