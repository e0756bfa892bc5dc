#pragma once

#include <optional>

#include "core/game_consts.h"
#include "engine/base/math.h"

// Segments and the edges of the screen, in pixels. The markers of what is out of sight sit on them.
namespace Zorvan3D::Zorvan3D_GameUtils {

// For a point on the segment's line: whether it lies strictly between the ends.
bool IsBelongWithLineSegment_2D(engine::Vector2 point, engine::Vector2 start, engine::Vector2 end);
std::optional<engine::Vector2> TryToGetIntersectionPointBetweenTwoLineSegments_2D(engine::Vector2 startA,
                                                                                  engine::Vector2 endA,
                                                                                  engine::Vector2 startB,
                                                                                  engine::Vector2 endB);
// The first crossing among the left, bottom, top and right edges; none, and no point, when the line crosses none.
std::optional<engine::Vector2> TryToGetIntersectionPointBetweenLineSegmentAndScreenEdges(
    engine::Vector2 start, engine::Vector2 end, engine::Vector2 leftBottom, engine::Vector2 leftTop,
    engine::Vector2 rightBottom, engine::Vector2 rightTop);

// The nearest point of the segment.
engine::Vector3 ProjectPointLine(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end);
float DistanceBetWeenPointAndLine(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end);
float GetNearestDistanceToScreenEdges(engine::Vector3 point);

// 1 on a 9:16 screen, and more on a taller one.
float GetRatioSreenSizeCompareToDefaultScreenSize();
// An exact diagonal counts as vertical.
SwipeDirection GetSwipeDirection(engine::Vector2 drag);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
