#include "engine/render/effects/trail_renderer.h"

#include "engine/scene/roster.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer);

using Trails = Roster<TrailRenderer, Phase::Particles>;

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    ENGINE_FIELDS(fields, time, spacing);
}

void TrailRenderer::Clear() {
    mPoints.clear();
    mTimes.clear();
}

void TrailRenderer::Tick() {
    Extend(Object().Position(), Time::Now());
    DropOlderThan(Time::Now() - time);
}

void TrailRenderer::OnEnable() {
    Trails::Join(*this);
}

void TrailRenderer::OnDisable() {
    Trails::Leave(*this);
    Clear();
}

// The first point rides along with the object until it is far enough from the second to be left behind. An object at
// rest adds nothing, so its trail runs out.
void TrailRenderer::Extend(const Vector3& position, float now) {
    if (mPoints.size() > 1 && position == mPoints[0]) return;
    if (mPoints.size() < 2 || Distance(mPoints[0], mPoints[1]) >= spacing) {
        mPoints.emplace(mPoints.begin());
        mTimes.emplace(mTimes.begin());
    }
    mPoints[0] = position;
    mTimes[0] = now;
}

// The last point slides towards its neighbour, so that the tail shortens smoothly.
void TrailRenderer::DropOlderThan(float moment) {
    while (mPoints.size() > 1 && mTimes.back() < moment) {
        const std::size_t neighbour = mPoints.size() - 2;
        if (mTimes[neighbour] > moment) {
            mPoints.back() =
                Lerp(mPoints.back(), mPoints[neighbour], InverseLerp(mTimes.back(), mTimes[neighbour], moment));
            mTimes.back() = moment;
            return;
        }
        mPoints.pop_back();
        mTimes.pop_back();
    }
}

}  // namespace engine
