#pragma once

#include <algorithm>

#include "engine/base/vector.h"

namespace Zorvan3D::inline Entity {

// The parabola of a throw, and how far along it the thing thrown has come.
class Arc {
public:
    Arc() = default;
    // The apex is measured from the straight line, and the pace is in whole flights a second.
    Arc(engine::Vector3 start, engine::Vector3 target, float apex, float pace)
        : mStart(start), mTarget(target), mApex(apex), mPace(pace) {}

    engine::Vector3 Target() const { return mTarget; }

    // Gives the new position, which stays on the target once it is there.
    engine::Vector3 Advance(float seconds) {
        mProgress = std::min(mProgress + seconds * mPace, 1.f);
        const float lift = 4.f * mProgress * (1.f - mProgress) * mApex;
        return engine::Lerp(mStart, mTarget, mProgress) + engine::UP * lift;
    }

private:
    engine::Vector3 mStart;
    engine::Vector3 mTarget;
    float mApex = 0.f;
    float mPace = 0.f;
    float mProgress = 0.f;
};

}  // namespace Zorvan3D::inline Entity
