/*
 * Times a fence's strikes and follows rolling logs, taking the moments when the hero is hurt, or
 * is not, as the evidence.
 */
#include "engine/scene/time.h"
#include "support/enemy_test.h"

namespace {

using Obstacles = EnemyTest;

TEST_F(Obstacles, FenceStrikesInWavesAndHurtsOnlyAcrossItsLine) {
    Spawn(
        "{extends: props/fence, _obstacleConfigurations: {_amountAttacksInAWave: 2, _attackDurations: 0.5, "
        "_waitForNextAttack: 1, _waitForNextAttackWave: 4, _listAdverceEffects: [], "
        "_listLevelInfos: [{_damage: 50}]}}");
    ASSERT_TRUE(IsHeroHurtWithin(5.f));
    // The hurt awaited above opens a wave of two, so the gaps lead to its second strike, over the
    // pause to the next wave, and to that wave's second strike.
    for (const float gap : {2.5f, 5.f, 2.5f}) {
        const float began = engine::Time::Now();
        EXPECT_TRUE(IsHeroHurtWithin(0.2f));
        // Lets the present strike run out, or the next wait would end on it again.
        RunSeconds(0.5f);
        ASSERT_TRUE(IsHeroHurtWithin(6.f));
        EXPECT_NEAR(engine::Time::Now() - began, gap, 0.1f);
    }
    mHero->Object().SetPosition({0.f, 0.f, -8.f});
    // Eight seconds outlast the longest gap of 5, so at least one strike falls while he stands off
    // the line.
    EXPECT_FALSE(IsHeroHurtWithin(8.f));
}

TEST_F(Obstacles, LogWaitsForAHeroInItsLaneThenRollsHitsOnceAndBreaks) {
    const auto beside = Spawn("{extends: props/log, position: [16.5, 0, 70]}");
    const auto log = Spawn("{extends: props/log, position: [-10, 0, 50]}");
    RunSeconds(1.9f);
    EXPECT_NEAR(log->Position().z, 50.f, 0.1f);
    EXPECT_TRUE(IsHeroHurtWithin(2.f));
    // The same five seconds show that there is no second hit and give the log time to reach its
    // end.
    EXPECT_FALSE(IsHeroHurtWithin(5.f));
    EXPECT_FALSE(log->IsActive());
    EXPECT_NEAR(log->Position().z, -70.f, 3.f);
    EXPECT_NEAR(beside->Position().z, 70.f, 0.1f);
}

TEST_F(Obstacles, LogBreaksOnAWallAndThenHurtsNobody) {
    const auto log = Spawn("{extends: props/log, position: [0, 0, 125], _distanceToActiveFollowAxis_Z: 135}");
    ASSERT_TRUE(Within(3.f, [&] { return !log->FindChild("Body")->IsActive(); }));
    EXPECT_NEAR(log->Position().z, 110.f, 2.f);
    mHero->Object().SetPosition(log->Position());
    EXPECT_FALSE(IsHeroHurtWithin(2.5f));
}

}  // namespace
