#include "engine/base/math.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if (Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("got {} {} {}", actual.x, actual.y, actual.z);
}

TEST(Scalar, ConversionsAreDefinedForEveryFloat) {
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    volatile float tenth = 0.1f, twentieth = 0.05f;
    EXPECT_EQ(ToInt(60 / tenth), 600);
    EXPECT_EQ(CeilToInt(600 * twentieth), 30);
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(ToInt(2147483648.f), MAX);
    EXPECT_EQ(FloorToInt(-INFINITE), MIN);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(SaturatingAdd(MAX, 1), MAX);
    EXPECT_EQ(SaturatingSubtract(0, MIN), MAX);
    EXPECT_EQ(SaturatingMultiply(MAX, -2), MIN);
}

TEST(Scalar, AnglesAndRangesWrap) {
    EXPECT_EQ(Repeat(-1.f, 4.f), 3.f);
    EXPECT_EQ(Repeat(-1e-9f, 360.f), 0.f);
    EXPECT_EQ(PingPong(5.f, 4.f), 3.f);
}

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_TRUE(Near(FromEuler(0.f, 90.f, 0.f) * FORWARD, RIGHT));
    EXPECT_TRUE(Near(FromEuler(90.f, 0.f, 0.f) * FORWARD, DOWN));
    EXPECT_TRUE(Near(FromEuler(90.f, 90.f, 90.f) * RIGHT, RIGHT));
    EXPECT_TRUE(Near(TransformPoint(ComposeMatrix(UP, AngleAxis(90.f, UP), {1.f, 1.f, 2.f}), FORWARD), {2, 1, 0}));
}

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY) {
    for (const Vector3& degrees : {Vector3{30.f, 0.f, 0.f}, Vector3{0.f, -75.f, 0.f}, Vector3{0.f, 0.f, 140.f},
                                   Vector3{-30.f, 200.f, 45.f}, Vector3{170.f, 95.f, -260.f}}) {
        const Vector3 point{1.f, 2.f, 3.f};
        const Vector3 turned =
            AngleAxis(degrees.y, UP) * (AngleAxis(degrees.x, RIGHT) * (AngleAxis(degrees.z, FORWARD) * point));
        EXPECT_TRUE(Near(FromEuler(degrees) * point, turned)) << degrees.x << " " << degrees.y << " " << degrees.z;
        EXPECT_NEAR(glm::length(FromEuler(degrees)), 1.f, 1e-6f);
    }
}

TEST(Rotation, EulerAnglesReadBackFromZeroTo360) {
    EXPECT_TRUE(Near(ToEuler(FromEuler(-30.f, 200.f, 45.f)), {330.f, 200.f, 45.f}));
    EXPECT_TRUE(Near(ToEuler(FromEuler(90.f, 50.f, 20.f)), {90.f, 30.f, 0.f}));
    EXPECT_TRUE(Near(ToEuler(LookRotation({-1.f, 0.f, 1.f})), {0.f, 315.f, 0.f}));
}

TEST(Rotation, CopesWithZeroAndOppositeVectors) {
    EXPECT_EQ(Normalized(ZERO), ZERO);
    EXPECT_EQ(Quaternion{}, IDENTITY);
    EXPECT_EQ(LookRotation(ZERO), IDENTITY);
    EXPECT_TRUE(Near(LookRotation(UP) * FORWARD, UP));
    EXPECT_TRUE(Near(FromToRotation(UP, DOWN) * UP, DOWN));
    EXPECT_TRUE(Near(Slerp(FORWARD, RIGHT * 3.f, 0.5f), Normalized(FORWARD + RIGHT) * 2.f));
    EXPECT_TRUE(Near(glm::abs(Slerp(FORWARD, BACK, 0.5f)), RIGHT));
    EXPECT_TRUE(Near(ToEuler(RotateTowards(IDENTITY, FromEuler(0.f, 270.f, 0.f), 10.f)), {0.f, 350.f, 0.f}));
}

TEST(Geometry, BoundsGrowAndTransform) {
    Bounds bounds;
    EXPECT_FALSE(bounds.Contains(ZERO));
    bounds.Include(ZERO);
    bounds.Include(Vector3(2.f, 1.f, 4.f));
    const Bounds turned = bounds.Transformed(ComposeMatrix(UP, AngleAxis(90.f, UP), ONE));
    EXPECT_TRUE(Near(turned.min, {0.f, 1.f, -2.f}));
    EXPECT_TRUE(Near(turned.max, {4.f, 2.f, 0.f}));
}

TEST(Color, ReadsAndWritesHex) {
    EXPECT_EQ(Color::FromHex("#e8c587")->ToHex(), "#E8C587FF");
    EXPECT_EQ(Color::FromHex("#f008")->ToHex(), "#FF000088");
    for (const char* bad : {"", "#", "e8c587", "#e8c58", "#gg0000", "#-10000"})
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

}  // namespace
}  // namespace engine
