#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Interpolation {
    Smooth,  // eases through the keys and never overshoots one
    Linear,
    Step,
};

// Up to four numbers keyed over a span that runs from 0 to 1: one pass of a clip, or a particle's life.
class Track {
public:
    struct Key {
        float at = 0.f;
        Vector4 value;
        Vector4 slope;
    };

    // `keys` are in order and not empty. A track that `wraps` runs on from its last key to its first.
    explicit Track(std::vector<Key> keys, Interpolation interpolation = Interpolation::Smooth, bool wraps = false);

    const std::vector<Key>& Keys() const { return mKeys; }
    Vector4 Sample(float progress) const;

private:
    void CloseLoop();
    void FitSlopes(bool wraps);

    std::vector<Key> mKeys;
    Interpolation mInterpolation;
};

}  // namespace engine
