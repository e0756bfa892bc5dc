/*
 * Flies an object in steps of 2 units a frame and measures its trail from first point to last.
 */
#include "engine/render/effects/trail_renderer.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using TrailTest = WorldTest;

TEST_F(TrailTest, ItReachesBackItsTimeRunsOutAtRestAndIsClearedForAJump) {
    const Ref<TrailRenderer> trail = Spawn("TrailRenderer: {time: 0.1}")->GetComponent<TrailRenderer>();
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->Object().Move({0.f, 0.f, 2.f});
            RunFrames();
        }
    };
    const auto length = [&] { return Distance(trail->Points().front(), trail->Points().back()); };

    fly(20);
    EXPECT_EQ(trail->Points().front().z, 40.f);
    // The trail covers the last 0.1 seconds, which at this speed is five frames of 2 units.
    EXPECT_NEAR(length(), 10.f, 0.01f);
    RunSeconds(0.2f);
    EXPECT_EQ(length(), 0.f);

    fly(3);
    trail->Object().SetPosition({100.f, 0.f, 0.f});
    trail->Clear();
    fly(2);
    // After clearing, the trail starts at the first new frame, so two frames span one step and
    // nothing of the jump.
    EXPECT_EQ(length(), 2.f);
}

}  // namespace
