/*
 * Keeps a line of points with the length run up to each, so that a fraction of the whole length
 * can be looked up and movement is even however the points are spaced. A curve is first cut into
 * short straight pieces and then treated alike.
 */
#include "engine/tween/path.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {
namespace {

constexpr int SEGMENTS_PER_CURVE = 10;

}  // namespace

Path::Path(std::vector<Vector3> points) : mPoints(std::move(points)), mDistances(mPoints.size()) {
    for (std::size_t index = 1; index < mPoints.size(); ++index) {
        mDistances[index] = mDistances[index - 1] + Distance(mPoints[index - 1], mPoints[index]);
    }
}

Path Path::Curved(const std::vector<Vector3>& points) {
    // A repeated point would tie a little loop into the curve.
    std::vector<Vector3> knots = points;
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
    const int last = static_cast<int>(knots.size()) - 1;
    // The ends have no neighbour on one side, so the end knot stands in for it.
    const auto knot = [&](int index) { return knots[Clamp(index, 0, last)]; };

    std::vector<Vector3> curve;
    for (int index = 0; index < last; ++index) {
        // Stops at nine tenths, because the next curve begins on the knot itself; the final knot
        // is added after the loop. Three knots give 21 points.
        for (int segment = 0; segment < SEGMENTS_PER_CURVE; ++segment) {
            const float fraction = static_cast<float>(segment) / SEGMENTS_PER_CURVE;
            curve.push_back(glm::catmullRom(knot(index - 1), knot(index), knot(index + 1), knot(index + 2), fraction));
        }
    }
    curve.push_back(knots.back());
    return Path(std::move(curve));
}

Vector3 Path::At(float fractionOfLength) const {
    const float distance = Clamp01(fractionOfLength) * mDistances.back();
    // Finds the first point strictly beyond the distance, so the piece before it has a length to
    // divide by. With distances 0, 3 and 10, a half is 5, which lies 2/7 of the way from the
    // second point to the third.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(mDistances, distance) - mDistances.begin());
    if (next == mPoints.size()) return mPoints.back();
    return Lerp(mPoints[next - 1], mPoints[next], InverseLerp(mDistances[next - 1], mDistances[next], distance));
}

}  // namespace engine
