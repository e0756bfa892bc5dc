#pragma once

#include <vector>

#include "engine/base/enumeration.h"
#include "engine/base/vector.h"

namespace engine {

class Node;
class Reader;

// What a curve does before its first key and after its last.
ENGINE_ENUM(WrapMode, Clamp, Loop, PingPong);

// An authored function of time. As a field it is a constant, a list of [time, value] keys joined by straight lines, or
// `{keys: [[0, 0], [0.2, 1], [1, 0]], smooth: true, wrap: Loop}`. A smooth curve starts and ends level, and never
// overshoots a key. Two keys at one time make a step.
class Curve {
public:
    // With no keys it tests false, and is 0 everywhere.
    Curve() = default;
    // The keys are (time, value), in the order of time.
    explicit Curve(std::vector<Vector2> keys, bool smooth = false, WrapMode wrap = WrapMode::Clamp);

    explicit operator bool() const { return !mKeys.empty(); }
    float Evaluate(float time) const;

    void Read(const Node& node, Reader& reader);

private:
    float Wrapped(float time) const;
    float SlopeAt(std::size_t key) const;

    std::vector<Vector2> mKeys;
    bool mIsSmooth = false;
    WrapMode mWrap = WrapMode::Clamp;
};

}  // namespace engine
