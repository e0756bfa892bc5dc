/*
 * Answers geometric questions about segments, the screen's borders and drags, without keeping any
 * state. The crossing functions build on one another: the screen version tries the segment against
 * four edges, each try solves for a point on the two lines, and the belonging test then rejects a
 * point outside either segment. The distance functions form a second chain, from the projection
 * onto a segment up to the nearest border.
 */
#include "core/utils/screen_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

using engine::Vector2;
using engine::Vector3;

bool IsBelongWithLineSegment_2D(Vector2 point, Vector2 start, Vector2 end) {
    const Vector2 along = engine::Normalized(end - start);
    // Seen from the end the point must lie backwards, and seen from the start forwards. With start
    // (0,0) and end (10,0), the point (4,0) gives -1 and 1 and passes, while (12,0) gives 1 twice
    // and fails.
    return engine::Dot(along, engine::Normalized(point - end)) < 0.f &&
           engine::Dot(along, engine::Normalized(point - start)) > 0.f;
}

std::optional<Vector2> TryToGetIntersectionPointBetweenTwoLineSegments_2D(Vector2 startA, Vector2 endA, Vector2 startB,
                                                                          Vector2 endB) {
    const Vector2 a = endA - startA;
    const Vector2 b = endB - startB;
    const float denominator = a.y * b.x - a.x * b.y;
    // The denominator is the cross product of the two directions. It is zero for parallel
    // segments, overlapping ones included, and for a segment without length; the division below
    // must not be reached then.
    if (denominator == 0.f) return std::nullopt;

    // The share of the way along B. For A from (0,0) to (10,10) and B from (0,10) to (10,0) it is
    // 100 / 200 = 0.5, so the point is (5,5).
    const float alongB = (a.y * (startA.x - startB.x) - a.x * (startA.y - startB.y)) / denominator;
    const Vector2 point = startB + b * alongB;
    if (IsBelongWithLineSegment_2D(point, startA, endA) && IsBelongWithLineSegment_2D(point, startB, endB))
        return point;
    return std::nullopt;
}

std::optional<Vector2> TryToGetIntersectionPointBetweenLineSegmentAndScreenEdges(Vector2 start, Vector2 end,
                                                                                 Vector2 leftBottom, Vector2 leftTop,
                                                                                 Vector2 rightBottom,
                                                                                 Vector2 rightTop) {
    const std::pair<Vector2, Vector2> edges[] = {
        {leftBottom, leftTop}, {leftBottom, rightBottom}, {leftTop, rightTop}, {rightBottom, rightTop}};
    for (const auto& [from, to] : edges) {
        // A segment that runs right across the screen meets two edges, so the order of the list
        // decides which crossing is returned.
        if (const auto point = TryToGetIntersectionPointBetweenTwoLineSegments_2D(start, end, from, to)) return point;
    }
    return std::nullopt;
}

// The segments are screen edges, hundreds of pixels long: one shorter than the engine's least length is taken as its
// start alone.
Vector3 ProjectPointLine(Vector3 point, Vector3 start, Vector3 end) {
    const Vector3 along = engine::Normalized(end - start);
    // The clamp keeps the foot on the segment: for (14,3) against (0,0) to (10,0), 14 becomes 10,
    // and the distance measured from there is 5.
    return start + along * engine::Clamp(engine::Dot(point - start, along), 0.f, engine::Distance(start, end));
}

float DistanceBetWeenPointAndLine(Vector3 point, Vector3 start, Vector3 end) {
    return engine::Distance(point, ProjectPointLine(point, start, end));
}

// The result carries no sign: a point 20 pixels outside the middle of an edge gives 20, just like
// one 20 pixels inside it.
float GetNearestDistanceToScreenEdges(Vector3 point) {
    const Vector3 rightTop(engine::CurrentDevice().ScreenSize(), 0.f);
    const Vector3 rightBottom = engine::WithY(rightTop, 0.f);
    const Vector3 leftTop = engine::WithX(rightTop, 0.f);
    return std::min({DistanceBetWeenPointAndLine(point, engine::ZERO, rightBottom),
                     DistanceBetWeenPointAndLine(point, engine::ZERO, leftTop),
                     DistanceBetWeenPointAndLine(point, leftTop, rightTop),
                     DistanceBetWeenPointAndLine(point, rightBottom, rightTop)});
}

float GetRatioSreenSizeCompareToDefaultScreenSize() {
    constexpr float DEFAULT_ASPECT = 16.f / 9.f;
    const Vector2 screen(engine::CurrentDevice().ScreenSize());
    // A 1080 x 2400 screen gives 2.22 / 1.78 = 1.25.
    return screen.y / screen.x / DEFAULT_ASPECT;
}

SwipeDirection GetSwipeDirection(Vector2 drag) {
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0.f ? SwipeDirection::Right : SwipeDirection::Left;
    // No drag at all ends up here too and reads as Down, so a caller that wants a least length has
    // to test it first.
    return drag.y > 0.f ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
