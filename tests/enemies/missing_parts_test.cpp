/*
 * Spawns enemies whose authored content has a null entry or a plainer template in place of a part,
 * and checks that they keep running and can still be killed. Each row of the table near the end
 * goes through one shared test body, with the level's managers spawned first for the drops. A
 * separate test gives a stationary enemy a navigation agent that it must not use.
 */
#include "engine/navigation/navigation_agent.h"
#include "support/enemy_test.h"

using namespace Zorvan3D;

namespace {

struct MissingPart {
    const char* name;
    const char* enemy;  // as a scene would write it
    // Whether the hero must be hurt within 15 seconds. The test compares for equality, so false
    // demands that he stays unhurt.
    bool hurts;
};

// Content that leaves out a part of an enemy loses that part, not the enemy.
class WithAPartMissing : public EnemyTest, public testing::WithParamInterface<MissingPart> {
protected:
    // A boss among them drops its rewards through the level's loot manager.
    void SetUp() override {
        EnemyTest::SetUp();
        Spawn("extends: match/loot_manager");
        Spawn("children: {Weapons: managers/weapons, Gears: managers/gears}");  // what the drops are drawn from
    }
};

TEST_P(WithAPartMissing, FightsAndDiesWithoutIt) {
    const Enemy enemy = Spawn(GetParam().enemy)->GetComponent<Zorvan3D_BaseEnemy>();
    RunFrames();
    EXPECT_EQ(IsHeroHurtWithin(15.f), GetParam().hurts);
    enemy->BeingAttacked(Hit(100'000'000));
    EXPECT_TRUE(enemy->IsDeath());
    // No expectation follows, because the run itself is the check: whatever a death sets off must
    // get through these seconds without the missing part.
    RunSeconds(4.f);
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, WithAPartMissing,
    testing::Values(MissingPart{"ABallOfThePatriarch",
                                "{extends: bosses/patriarch, position: [0, 0, 60], "
                                "Zorvan3D_PatriarchBoss: {_listBallEffects: [Ball0, null, Ball2]}}",
                                true},
                    MissingPart{"TheRocketsGuidance",
                                "{extends: enemies/rocket_turret, position: [0, 0, 60], "
                                "Zorvan3D_RocketTurret: {_templateBullet: templates/projectiles/enemy_bullet}}",
                                false},
                    MissingPart{"TheKimonosBoomerang",
                                "{extends: enemies/kimono, position: [0, 0, 60], "
                                "Zorvan3D_KimonoEnemy: {_templateKimonoWeapon: templates/projectiles/enemy_bullet}}",
                                false}),
    [](const auto& missing) { return std::string(missing.param.name); });

TEST_F(EnemyTest, AStationaryEnemyWithAnAgentKeepsItSwitchedOff) {
    const Enemy turret = Place("gun_turret", 0.f, 60.f, ", NavigationAgent: {radius: 6}");
    // Seeing the hero hurt first shows that the turret is already fighting when its agent is
    // looked at.
    EXPECT_TRUE(IsHeroHurtWithin(8.f));
    EXPECT_FALSE(turret->GetComponent<engine::NavigationAgent>()->IsEnabled());
}

}  // namespace
