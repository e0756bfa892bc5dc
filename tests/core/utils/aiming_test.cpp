/*
 * Checks the geometry of aiming with headings around the vertical axis, then the random spread of
 * shots and the shots per minute derived from firing times. Turning depends on the length of the
 * last frame, so those tests need a frame to have run.
 */
#include "core/utils/aiming.h"

#include "core/utils/fire_rate.h"
#include "support/world_test.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

using engine::Vector3;

Vector3 Heading(float yaw) {
    return engine::FromEuler(0.f, yaw, 0.f) * engine::FORWARD;
}

MATCHER_P(IsNear, expected, "") {
    return engine::Distance(arg, expected) < 0.01f;
}

class Aiming : public WorldTest {
protected:
    engine::Ref<engine::SceneObject> mShooter = engine::NewObject("Shooter");
};

TEST_F(Aiming, TheConeOfSightTurnsWithTheViewer) {
    const auto target = engine::NewObject("Target");
    for (const float yaw : {0.f, 30.f, 135.f, 270.f, 350.f}) {
        mShooter->SetEulerAngles({0.f, yaw, 0.f});
        for (const float off : {0.f, 44.f, -44.f, 46.f, -46.f, 170.f, 180.f}) {
            target->SetPosition(Heading(yaw + off) * 20.f);
            // A cone of 90 degrees reaches 45 to each side. Sums such as 350 + 44 pass 360, so the
            // angle must be measured across the wrap.
            EXPECT_EQ(IsLessThan_CompareArcDistance_3D(mShooter, target, 90.f), std::abs(off) < 45.f)
                << yaw << ' ' << off;
        }
    }
}

TEST_F(Aiming, TurnsKeepTheOtherAxes) {
    RunFrames();
    // A turn covers speed times frame time, so this speed goes half the way: from 0 towards 90
    // gives 45, and a pitch towards 45 gives 22.5.
    const float halfWay = 0.5f / FRAME;
    RotateGameObjectFollowTarget_OnlyAxisY(mShooter, {10, 0, 0}, halfWay);
    EXPECT_THAT(mShooter->EulerAngles(), IsNear(Vector3(0, 45, 0)));
    RotateGameObjectFollowTarget_OnlyAxisX(mShooter, Heading(45.f) + engine::DOWN, halfWay);
    EXPECT_THAT(mShooter->EulerAngles(), IsNear(Vector3(22.5f, 45, 0)));
    RotateGameObject_OnlyAxisY(mShooter, {-1, 5, 0});
    // A zero direction has no heading, so both calls must leave the yaw at 270.
    RotateGameObject_OnlyAxisY(mShooter, engine::ZERO);
    RotateGameObject_OnlyAxisY(mShooter, engine::ZERO, halfWay);
    EXPECT_THAT(mShooter->EulerAngles(), IsNear(Vector3(22.5f, 270, 0)));
}

TEST_F(Aiming, TheAimBendsForwardForATargetFarRound) {
    // At 59 degrees the target itself is returned. At 90 the aim is drawn in to 36 degrees at
    // distance 5, and straight behind it becomes one unit ahead.
    EXPECT_THAT(GetTargetPositionToAim(mShooter, Heading(59.f) * 11.f), IsNear(Heading(59.f) * 11.f));
    EXPECT_THAT(GetTargetPositionToAim(mShooter, Heading(90.f) * 11.f), IsNear(Heading(36.f) * 5.f));
    EXPECT_THAT(GetTargetPositionToAim(mShooter, engine::BACK * 11.f), IsNear(engine::FORWARD));
}

TEST_F(Aiming, SpreadGrowsAsAccuracyFalls) {
    float widestAngle = 0.f;
    float widestMiss = 0.f;
    for (int i = 0; i < 1'000; ++i) {
        ASSERT_EQ(GetRandomJerkAngleForWeapon(1000.f), 0.f);
        widestAngle = std::max(widestAngle, GetRandomJerkAngleForWeapon(0.f));
        // Start and target share x = 5, so the result's x is the sideways miss alone: 10 ahead at
        // up to 45 degrees gives nearly 10.
        widestMiss = std::max(widestMiss, GetRandomDirectionWithAJerkAngle({5, 0, 0}, {5, 0, 10}, 45.f).x);
    }
    EXPECT_NEAR(widestAngle, 1.49f, 0.01f);
    EXPECT_NEAR(widestMiss, 9.9f, 0.1f);
    EXPECT_THAT(GetNewDirectionFromJerkAngle_WithoutAxisY({0, 2, 1}, 90.f), IsNear(Vector3(1, 2, 0)));
}

TEST(FireRate, WavesRoundToEvenAndSingleShotsTruncate) {
    // Three shots take 0.8 + 2 * 0.1 = 1 second, which makes 180 a minute. 60 / 24 = 2.5 rounds to
    // 2 and 60 / 8 = 7.5 to 8, both to the even number, while 60 / 0.7 = 85.7 is cut to 85. With
    // no time at all the rate is 0 instead of a division by zero.
    EXPECT_EQ(GetFireRate(3, 0.8f, 0.1f), 180);
    EXPECT_EQ(GetFireRate(1, 24.f, 0.f), 2);
    EXPECT_EQ(GetFireRate(1, 8.f, 0.f), 8);
    EXPECT_EQ(GetFireRate(1, 0.f, 0.7f), 85);
    EXPECT_EQ(GetFireRate(1, 0.f, 0.1f), 600);
    EXPECT_EQ(GetFireRate(1, 0.f, 0.f), 0);
}

}  // namespace

}  // namespace Zorvan3D::Zorvan3D_GameUtils
