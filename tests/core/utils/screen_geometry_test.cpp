/*
 * Checks the screen maths behind edge markers, swipes, visibility and touch areas, with small
 * coordinates that can be worked out by hand. The marker test passes its own screen corners, while
 * the distance and visibility checks use the test world's screen of 540 by 960.
 */
#include "core/utils/screen_geometry.h"

#include "core/utils/widgets.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

using engine::Vector2;
using ScreenGeometry = WorldTest;

TEST_F(ScreenGeometry, AMarkerSitsWhereTheLineLeavesTheScreen) {
    const auto marker = [](Vector2 target) {
        return TryToGetIntersectionPointBetweenLineSegmentAndScreenEdges({50, 100}, target, {0, 0}, {0, 200}, {100, 0},
                                                                         {100, 200});
    };
    // The line runs from (50, 100) and reaches x = 0 halfway to its target, where y is 150.
    EXPECT_EQ(marker({-50, 200}), Vector2(0, 150));
    EXPECT_EQ(marker({50, -300}), Vector2(50, 0));
    EXPECT_EQ(marker({100, 300}), Vector2(75, 200));
    EXPECT_EQ(marker({400, 100}), Vector2(100, 100));
    // There is no marker for a target inside the screen, exactly on its edge, or at the starting
    // point, where the line has no length.
    EXPECT_FALSE(marker({60, 110}));
    EXPECT_FALSE(marker({100, 100}));
    EXPECT_FALSE(marker({50, 100}));

    EXPECT_FLOAT_EQ(GetNearestDistanceToScreenEdges({500, 400, 0}), 40.f);
    // Beyond a corner the distance is measured diagonally: 30 to the left and 40 above give 50.
    EXPECT_FLOAT_EQ(GetNearestDistanceToScreenEdges({-30, 1000, 0}), 50.f);
}

TEST_F(ScreenGeometry, ASwipeFollowsItsLongerAxis) {
    // On a tie between the axes the vertical one wins.
    EXPECT_EQ(GetSwipeDirection({3, -3}), SwipeDirection::Down);
    EXPECT_EQ(GetSwipeDirection({-4, 1}), SwipeDirection::Left);
    EXPECT_EQ(GetSwipeDirection({4, 1}), SwipeDirection::Right);
    EXPECT_EQ(GetSwipeDirection({0, 1}), SwipeDirection::Up);
}

TEST_F(ScreenGeometry, ARectangleOnTheFarEdgeIsContainedButNotVisible) {
    const auto& screen =
        *Spawn("RectTransform: {size: [540, 960], at: [270, 480]}")->GetComponent<engine::RectTransform>();
    auto& panel = *Spawn("RectTransform: {size: [100, 100]}")->GetComponent<engine::RectTransform>();
    // The panel is 100 wide, so its edges touch the screen's at x = 50 and x = 490. At 490 its
    // right edge lies at 540, which containment accepts and visibility does not, while the left
    // edge at 0 passes both.
    for (const float x : {49.f, 50.f, 489.f, 490.f, 491.f}) {
        panel.Object().SetPosition({x, 300.f, 0.f});
        EXPECT_EQ(FullyContains(screen, panel), x >= 50.f && x <= 490.f) << x;
        EXPECT_EQ(IsFullyVisibleOnScreen(panel, nullptr), x >= 50.f && x < 490.f) << x;
    }
}

TEST_F(ScreenGeometry, AShrunkenButtonsHitAreaWidensWhileItIsPressed) {
    const auto button = Spawn("{RectTransform: {size: [200, 100]}, Image: {}}");
    const engine::Insets& insets = button->GetComponent<engine::Image>()->HitInsets();
    RecalculateRaycastPadding(*button, {0.75f, 1.5f}, true);
    // At 0.75 scale the 200 wide button loses 50, so each side is extended by 25; negative insets
    // reach outwards. The height has grown, so it needs no extension.
    EXPECT_EQ(insets, (engine::Insets{.left = -25.f, .right = -25.f}));
    RecalculateRaycastPadding(*button, {0.75f, 0.75f}, false);
    EXPECT_EQ(insets, engine::Insets());
}

}  // namespace

}  // namespace Zorvan3D::Zorvan3D_GameUtils
