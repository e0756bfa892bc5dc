#include "enemies/level/gameplay_chest.h"
#include "engine/area/floor_plan.h"
#include "engine/base/text.h"
#include "support/hero_test.h"

namespace Zorvan3D {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float RADIUS = 4.f;       // the hero's
constexpr float STAND = 7.f;        // the trial stand's radius
constexpr float KERB = 3.f / 22.f;  // of a low wall's height: lower than the hero's round foot
const float ROUND_FOOT_ON_A_KERB = std::sqrt(RADIUS * RADIUS - 1.f);  // how far the kerb's edge is from his middle

// A body of the areas' stretched over a rectangle. `size.y` scales its height.
std::string Box(Vector3 at, Vector3 size, const char* kind = "low_wall") {
    const auto number = [](float value) { return std::to_string(value); };
    return std::string("{extends: areas/") + kind + ", position: [" + number(at.x) + ", 0, " + number(at.z) +
           "], scale: [" + number(size.x) + ", " + number(size.y) + ", " + number(size.z) + "]}";
}

class HeroMovementTest : public HeroTest {
protected:
    // With a submachine gun, which is light and so as fast as he goes.
    void Begin() {
        Pack(SECOND, WeaponKind::SMG);
        Arrive();
        StartFight();
        mStart = mHero->Object().Position();
    }

    Vector3 Moved() const { return mHero->Object().Position() - mStart; }

    Vector3 mStart;
};

// A push at a slant keeps the part of the stride along what stops him, as a player expects of a thumb that is
// never quite square to a wall.
TEST_F(HeroMovementTest, APushAtASlantSlidesAlongWhatStopsIt) {
    struct Case {
        const char* name;
        std::vector<std::string> solids;  // placed from the hero, in units
        Vector2 direction;
        std::function<void(Vector3 moved)> expect;
    };
    Begin();
    const float angle = 25.f * engine::DEGREES_TO_RADIANS;
    const std::vector<Case> cases = {
        {"a wall 25 degrees off square",
         {Box({10.f, 0.f, 20.f}, {8.f, 1.f, 60.f})},
         {std::cos(angle), std::sin(angle)},
         [](Vector3 moved) {
             EXPECT_LE(moved.x, 6.f - RADIUS + 0.1f);
             EXPECT_GT(moved.z, 8.f);
         }},
        {"a kerb 25 degrees off square, which he does not climb",
         {Box({10.f, 0.f, 20.f}, {8.f, KERB, 60.f})},
         {std::cos(angle), std::sin(angle)},
         [](Vector3 moved) {
             EXPECT_LE(moved.x, 6.f - ROUND_FOOT_ON_A_KERB + 0.1f);
             EXPECT_GT(moved.z, 8.f);
         }},
        {"water's edge 25 degrees off square",
         {Box({10.f, 0.f, 20.f}, {8.f, 1.f, 60.f}, "pit")},
         {std::cos(angle), std::sin(angle)},
         [](Vector3 moved) {
             EXPECT_LE(moved.x, 6.f - RADIUS + 0.1f);
             EXPECT_GT(moved.z, 8.f);
         }},
        {"a stand met off its middle",
         {"{layer: Barrier, CapsuleCollider: {radius: 7, height: 24, center: [0, 12, 0]}, position: [3, 0, 20]}"},
         {0.f, 1.f},
         [](Vector3 moved) { EXPECT_GT(moved.z, 20.f + STAND + RADIUS); }},
        {"the near corner of two boxes in a row",
         {Box({8.f, 0.f, 15.f}, {10.f, 1.f, 10.f}), Box({8.f, 0.f, 25.f}, {10.f, 1.f, 10.f})},
         {0.f, 1.f},
         [](Vector3 moved) {
             EXPECT_LE(moved.x, 3.f - RADIUS + 0.1f);
             EXPECT_GT(moved.z, 30.f + RADIUS);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Ref<engine::SceneObject>> solids;
        for (const std::string& solid : c.solids) {
            solids.push_back(Spawn(solid));
            solids.back()->SetPosition(mStart + solids.back()->Position());
        }
        Steer(c.direction, 1.f, 2.f);
        c.expect(Moved());
        EXPECT_NEAR(Moved().y, 0.f, 0.2f);

        for (const auto& solid : solids) solid->Destroy();
        mHero->Object().SetPosition(mStart);
        Steer({}, 0.f, 0.2f);
    }
}

// Pushed at a slant against the first tutorial's chest once it is open, on its front, its back or a side, he slides
// along it as along a wall.
TEST_F(HeroMovementTest, AlongTheOpenedTutorialChestAPushAtASlantSlides) {
    Pack(SECOND, WeaponKind::SMG);
    Arrive("TutorialGameplay_OpenChest");
    for (const auto& enemy : engine::FindAll<Zorvan3D_BaseEnemy>()) enemy->Object().SetActive(false);
    StartFight();
    Steer({0.f, 1.f}, 1.f, 6.f);  // up the path to its front, where it opens
    ASSERT_TRUE(engine::Find<Zorvan3D_GameplayChest>()->IsOpenedChest());
    const Vector3 front = mHero->Object().Position();
    const float slant = 25.f * engine::DEGREES_TO_RADIANS;
    const struct {
        const char* name;
        Vector3 from;
        Vector2 push;  // into the face, at a slant
        Vector2 along;
    } cases[] = {
        {"front", {}, {-std::sin(slant), std::cos(slant)}, {-1.f, 0.f}},
        {"back", {0.f, 0.f, 30.f}, {std::sin(slant), -std::cos(slant)}, {1.f, 0.f}},
        {"left side", {-16.f, 0.f, 6.f}, {std::cos(slant), std::sin(slant)}, {0.f, 1.f}},
        {"right side", {16.f, 0.f, 6.f}, {-std::cos(slant), -std::sin(slant)}, {0.f, -1.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mHero->Object().SetPosition(front + c.from);
        Steer({}, 0.f, 0.2f);
        Steer(c.push, 1.f, 0.6f);
        const Vector3 against = mHero->Object().Position();
        Steer(c.push, 1.f, 0.5f);
        const Vector3 moved = mHero->Object().Position() - against;
        EXPECT_GT(engine::Dot(Vector2(moved.x, moved.z), c.along), 3.f) << moved.x << ", " << moved.z;
    }
}

// Into the inner corner of two boxes he stops, passes through neither, and still shoots at what he sees.
TEST_F(HeroMovementTest, IntoACornerItStopsWithoutPassingThroughAndStillShoots) {
    Begin();
    Spawn(Box(mStart + Vector3(-14.f, 0.f, 0.f), {8.f, 1.f, 30.f}));
    Spawn(Box(mStart + Vector3(-6.f, 0.f, -12.f), {24.f, 1.f, 6.f}));
    Steer(Vector2(-1.f, -1.f) * 0.7071f, 1.f, 1.5f);
    EXPECT_NEAR(Moved().x, -10.f + RADIUS, 0.1f);
    EXPECT_NEAR(Moved().z, -9.f + RADIUS, 0.1f);

    const int before = In(SECOND)->RemainingAMMO();
    Steer({}, 0.f, 0.8f);
    EXPECT_EQ(mHero->GetLockedEnemyTarget(), mDummy);
    EXPECT_LT(In(SECOND)->RemainingAMMO(), before);
}

// Pushed into the nook between a trial stand and the crates beside it, he walks out of it every way but in.
TEST_F(HeroMovementTest, FromTheNookOfAStandAndCratesHeWalksAway) {
    Begin();
    Spawn(Box(mStart + Vector3(-10.f, 0.f, 10.f), {10.f, 1.f, 10.f}));
    Spawn(Box(mStart + Vector3(-20.f, 0.f, 10.f), {10.f, 1.f, 10.f}));
    Spawn("{layer: Barrier, CapsuleCollider: {radius: 7, height: 24, center: [0, 12, 0]}, position: [" +
          std::to_string(mStart.x - 10.f) + ", 0, " + std::to_string(mStart.z + 20.f) + "]}");
    for (const float way : {0.f, -45.f, -90.f, 45.f, 90.f, -135.f}) {
        SCOPED_TRACE("then at " + std::to_string(way));
        mHero->Object().SetPosition(mStart);
        Steer({}, 0.f, 0.2f);
        Steer(Vector2(-1.f, 1.f) * 0.7071f, 1.f, 1.5f);
        const Vector3 cornered = mHero->Object().Position();
        const float out = way * engine::DEGREES_TO_RADIANS;
        Steer({std::cos(out), std::sin(out)}, 1.f, 0.3f);
        EXPECT_GT(engine::Distance(mHero->Object().Position(), cornered), 3.f)
            << "pinned at " << cornered.x - mStart.x << ", " << cornered.z - mStart.z;
    }
}

// The yard with a pool drawn as the first tutorial's is: a block of water with a cell that juts out of its side.
class HeroAtAPoolTest : public HeroMovementTest {
protected:
    explicit HeroAtAPoolTest(std::string_view yard = POOL) : mYard(yard) {}

    static constexpr std::string_view POOL = R"(+####.G.####+
#...........#
#.....d.....#
#...........#
#......~~...#
#.....~~~...#
#......~~...#
#...........#
#.....H.....#
#...........#
+###########+)";

    void SetUp() override {
        HeroMovementTest::SetUp();
        std::string map;
        for (const std::string_view line : engine::Split(mYard, '\n')) map += "  " + std::string(line) + "\n";
        Author("scenes/Yard.yaml",
               "extends: match/area\ntheme: desert\nlegend: {d: {extends: enemies/brute, "
               "_configurations: enemies/dummy}}\nmap: |\n" +
                   map);
        StartManagers();
    }

    // How far his middle is from the nearest water as it is drawn, a cell of it to each '~'.
    float FromTheWater(const Vector3& position) const {
        const engine::FloorPlan plan(mYard);
        float nearest = engine::INFINITE;
        for (const engine::Vector2Int& cell : plan.Cells()) {
            if (plan.At(cell) != '~') continue;
            const auto water = engine::Bounds::Around(plan.CenterOf(cell),
                                                      Vector3(engine::FloorPlan::CELL, 0.f, engine::FloorPlan::CELL));
            const Vector3 flat = engine::WithY(position, 0.f);
            nearest = std::min(nearest, engine::Distance(flat, water.ClosestPoint(flat)));
        }
        return nearest;
    }

    std::string_view mYard;
};

// Pushed at a slant into the pool from each side, and into each of its corners, he stops with his round foot
// outside the water as it is drawn, and goes all the way to its edge.
TEST_F(HeroAtAPoolTest, PushedAtASlantFromEachSideHeStopsAtTheDrawnEdge) {
    struct Case {
        const char* name;
        engine::Vector2Int start;  // a cell of the yard, from its bottom left
        float degrees;             // of the push, anticlockwise from +x
    };
    const std::vector<Case> cases = {
        {"the jut, from the left", {4, 5}, 25.f},         {"the jut, from the near side", {6, 3}, 65.f},
        {"the jut, from the far side", {6, 7}, -65.f},    {"the pool, from the near side", {8, 2}, 115.f},
        {"the pool, from the far side", {8, 8}, -115.f},  {"the pool, from the right", {10, 5}, 155.f},
        {"the jut's near corner", {5, 4}, 40.f},          {"the jut's far corner", {5, 6}, -40.f},
        {"the pool's near left corner", {6, 3}, 50.f},    {"the pool's far left corner", {6, 7}, -50.f},
        {"the pool's near right corner", {10, 3}, 125.f}, {"the pool's far right corner", {10, 7}, -125.f},
    };
    Begin();
    const engine::FloorPlan plan(mYard);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mHero->Object().SetPosition(plan.CenterOf(c.start));
        Steer({}, 0.f, 0.2f);
        const float angle = c.degrees * engine::DEGREES_TO_RADIANS;
        float nearest = engine::INFINITE;
        for (float time = 0.f; time < 1.5f; time += FRAME) {
            Steer({std::cos(angle), std::sin(angle)}, 1.f, FRAME);
            nearest = std::min(nearest, FromTheWater(mHero->Object().Position()));
        }
        EXPECT_GE(nearest, RADIUS - 0.1f);
        EXPECT_LE(nearest, RADIUS + 0.5f) << "he reached the water";
    }
}

// The oasis of the first level: a pool against the yard's wall, with a jut two cells long on its open side.
class HeroAtTheOasisTest : public HeroAtAPoolTest {
protected:
    static constexpr std::string_view OASIS = R"(+####.G.####+
#.....d.....#
#.........~~#
#........~~~#
#........~~~#
#.........~~#
#...........#
#.....H.....#
+###########+)";

    HeroAtTheOasisTest() : HeroAtAPoolTest(OASIS) {}
};

// Pushed into a corner of the water, inner or outer, he walks away from it along either face or straight back.
TEST_F(HeroAtTheOasisTest, FromACornerOfTheWaterHeWalksAway) {
    struct Case {
        const char* name;
        engine::Vector2Int start;    // a cell of the yard, from its bottom left
        float degrees;               // of the push into the corner
        std::vector<float> waysOut;  // pushes that take him off
    };
    const std::vector<Case> cases = {
        {"the inner corner above the jut", {9, 6}, -45.f, {90.f, 180.f, 135.f, -135.f}},
        {"the inner corner below the jut", {8, 2}, 45.f, {-90.f, 180.f, -135.f}},
        {"the jut's far corner", {8, 6}, -45.f, {90.f, 180.f, -90.f, 135.f}},
        {"the pool's near left corner", {9, 2}, 45.f, {-90.f, 180.f, -135.f, 135.f}},
    };
    Begin();
    const engine::FloorPlan plan(mYard);
    for (const Case& c : cases) {
        for (const float way : c.waysOut) {
            SCOPED_TRACE(std::string(c.name) + ", then at " + std::to_string(way));
            mHero->Object().SetPosition(plan.CenterOf(c.start));
            Steer({}, 0.f, 0.2f);
            const float angle = c.degrees * engine::DEGREES_TO_RADIANS;
            Steer({std::cos(angle), std::sin(angle)}, 1.f, 1.5f);
            const Vector3 cornered = mHero->Object().Position();
            const float out = way * engine::DEGREES_TO_RADIANS;
            Steer({std::cos(out), std::sin(out)}, 1.f, 0.3f);
            EXPECT_GT(engine::Distance(mHero->Object().Position(), cornered), 3.f);
        }
    }
}

}  // namespace
}  // namespace Zorvan3D
