/*
 * Checks the behaviour that enemies share: sight, patrol, chase, damage sums, knockback, and the
 * registry's targeting and summoning. The tests place enemies around the hero, step simulated time
 * with RunFrames, RunSeconds or Within, and then read state, health or position. Time moves only
 * through such calls, so a check straight after a hit sees just its immediate part. The hub's
 * hero-has-moved flag holds enemies back where a test needs them undisturbed.
 */
#include <gmock/gmock.h>

#include "core/config/weapons/weapon_configurations.h"
#include "engine/base/log.h"
#include "match/weapons/base_weapon.h"
#include "support/enemy_test.h"

using namespace Zorvan3D;

TEST_F(EnemyTest, SeesOnlyAheadInTheOpenAndOnceTheMatchIsOn) {
    mHub->SetHeroHasMoved(false);
    // With the hero at z 50, the enemies at z 90 and z 10 are both 40 away, so only their facing
    // can tell them apart. The third is 70 away with the wall in between.
    mHero->Object().SetPosition({0.f, 0.f, 50.f});
    const Enemy facing = Place("pistol", 0.f, 90.f);
    const Enemy turnedAway = Place("pistol", 0.f, 10.f);
    const Enemy behindWall = Place("pistol", 0.f, 120.f);
    RunSeconds(1.f);
    EXPECT_EQ(facing->CurrentState(), State::Idle);

    mHub->SetHeroHasMoved(true);
    RunSeconds(0.6f);
    EXPECT_EQ(facing->CurrentState(), State::Attack);
    EXPECT_EQ(turnedAway->CurrentState(), State::Idle);
    EXPECT_EQ(behindWall->CurrentState(), State::Idle);
}

TEST_F(EnemyTest, PatrolsFromTheFartherPointAndRestsAtEach) {
    // The guard must not notice the hero, or a chase would replace the patrol.
    mHub->SetHeroHasMoved(false);
    const Enemy guard = Place("knife", 0.f, 60.f,
                              ", rotation: 0, _isChaseBetweenPoints: true, _configIdleDurations: 1, children: "
                              "{Patrol0: {position: [-10, 0, 0]}, Patrol1: {position: [20, 0, 0]}}");
    // The guard starts at x 0, so 20 is farther than -10 and comes first; the second leg then
    // covers 30 back to -10. Each pass waits for a walk to start before it waits for the rest, as
    // the guard is idle at the outset.
    for (const float x : {20.f, -10.f}) {
        ASSERT_TRUE(Within(1.2f, [&] { return guard->CurrentState() == State::Walk; }));
        ASSERT_TRUE(Within(4.f, [&] { return guard->CurrentState() == State::Idle; }));
        EXPECT_NEAR(guard->Object().Position().x, x, 1.f);
    }
}

TEST_F(EnemyTest, LosesAHiddenHeroAndStandsDownOverADeadOne) {
    const Enemy knife = Place("knife", 0.f, 60.f);
    ASSERT_TRUE(Within(1.f, [&] { return knife->CurrentState() == State::Running; }));
    mHero->SetIsInvisibling(true);
    EXPECT_FALSE(IsHeroHurtWithin(5.f));

    mHero->SetIsInvisibling(false);
    // Sends the knife after the hero directly, so the next check does not depend on where it looks
    // after losing him.
    knife->SetupToChaseTargetIfTeammateBeingAttacked();
    ASSERT_TRUE(IsHeroHurtWithin(5.f));
    mHero->BeingAttacked(Hit(1'000'000));
    EXPECT_TRUE(Within(3.f, [&] { return knife->CurrentState() == State::Idle; }));
    mHero->ActionIfReviveSuccesfully();
    EXPECT_TRUE(IsHeroHurtWithin(10.f));
}

TEST_F(EnemyTest, ArmourPiercingPoisonAndHeadshotsTakeTheRightHealth) {
    constexpr int ARMOR = 8;
    const Enemy sword = Place("sword", 0.f, -100.f);
    // Returns the health lost from just before the hit until the given seconds have passed. The
    // calls share one sword, so what one hit leaves behind carries into the next and their order
    // matters.
    const auto lossFrom = [&](const Zorvan3D_DamageInfo& hit, float seconds = 0.f) {
        const int health = sword->CurrentHealth();
        sword->BeingAttacked(hit);
        RunSeconds(seconds);
        return health - sword->CurrentHealth();
    };
    EXPECT_EQ(lossFrom(Hit(20)), 20 - ARMOR);
    // Armour cannot bring a hit down to nothing: 0 - 8 still costs 1.
    EXPECT_EQ(lossFrom(Hit(0)), 1);
    // Piercing outlives its own hit. After 2.8 s a plain hit of 20 still takes all 20; another 0.4
    // s later, at 3.2 s, armour counts again and the same hit takes 12.
    EXPECT_EQ(lossFrom({.mImmediateDamage = 20, .mArmorPiecingRatio = 1.f}, 2.8f), 20);
    EXPECT_EQ(lossFrom(Hit(20), 0.4f), 20);
    EXPECT_EQ(lossFrom(Hit(20)), 20 - ARMOR);
    // The hit has no immediate damage, so it costs the minimum of 1, and three poison ticks of 10
    // bring the loss to 31.
    EXPECT_EQ(lossFrom({.mPoisonTouchRatio = 1.f}, 5.f), 1 + 3 * 10);

    const Enemy miniBoss = Place("brute", 40.f, -100.f);
    // A certain headshot kills the sword outright but must leave the brute alive.
    for (const Enemy& victim : {sword, miniBoss}) victim->BeingAttacked({.mHeadshotRatio = 1.f});
    EXPECT_TRUE(sword->IsDeath());
    EXPECT_FALSE(miniBoss->IsDeath());
}

TEST_F(EnemyTest, ACriticalHitComesBeforeArmourAndItsRicochetHitsOnlyTheNeighbour) {
    const auto pistol = mContent->LoadAsset<Zorvan3D_WeaponConfigurations>("weapons/pistol_1");
    const auto weapon = engine::Instantiate(pistol->PrefabOfThisWeapon())->GetComponent<Zorvan3D_BaseWeapon>();
    weapon->SetupWeapon({"pistol", pistol});
    const Enemy struck = Place("sword", 0.f, -100.f);
    const Enemy neighbour = Place("knife", 30.f, -100.f);

    struck->BeingAttacked(
        {.mImmediateDamage = 100, .mCritChange = 1.f, .mRicochetRatio = 1.f, .mShootedFromWeapon = weapon});
    RunSeconds(0.5f);
    // The critical factor applies before armour is taken off. With a factor of 2 the loss would be
    // 200 - 8 = 192, while armour first would give 92 * 2 = 184. A ricochet that came back to the
    // struck enemy would also break this sum.
    EXPECT_EQ(struck->CurrentHealth(), 320 - (engine::ToInt(100.f * weapon->TotalCritDamage()) - 8));
    EXPECT_EQ(neighbour->CurrentHealth(), 180 - weapon->Damage());
}

TEST_F(EnemyTest, AHardHitPushesItBackAtAnyFrameRate) {
    const Enemy knife = Place("knife", 0.f, -60.f);
    // Both rates simulate one second, as 30 or 240 frames, and the push must come to between 9 and
    // 19 either way. Each round measures from where the last one left the knife.
    for (const int rate : {30, 240}) {
        const float x = knife->Object().Position().x;
        knife->BeingAttacked({.mForceOfFightOff = 12.f, .mListAdverseEffects = {{AdverseEffectKind::Stun, 5.f}}}, {},
                             engine::RIGHT);
        RunFrames(rate, 1.f / static_cast<float>(rate));
        EXPECT_NEAR(knife->Object().Position().x - x, 14.f, 5.f) << rate;
        EXPECT_EQ(knife->Object().LocalScale(), engine::ONE);
    }
}

TEST_F(EnemyTest, TheRegistryTargetsTheNearestInSight) {
    mHub->SetHeroHasMoved(false);
    const Enemy first = Place("knife", -50.f, 80.f);
    const Enemy tied = Place("knife", 50.f, 80.f);
    const Enemy covered = Place("knife", 0.f, 115.f);
    // Searches from a point midway between the first two enemies, 50 to either side; the third is
    // only 35 ahead but behind the wall.
    const auto target = [&](float range, WeaponKind kind = WeaponKind::Pistol) {
        return mRegistry->GetTargetEnemy(range, {0.f, 10.f, 80.f}, kind,
                                         engine::LayerMask::Of(engine::Layer::Named("StaticMap")));
    };
    // Equal distances go to the enemy placed first. The explosive kind disregards the wall and so
    // gets the nearer, covered one.
    EXPECT_EQ(target(100.f), first);
    EXPECT_EQ(target(100.f, WeaponKind::Explosive), covered);
    EXPECT_FALSE(target(50.f));
    first->BeingDamaged(100'000);
    EXPECT_EQ(target(100.f), tied);
}

// A kind that the registry lacks is summoned as nobody, and the log names it.
TEST_F(EnemyTest, SummonsAreCountedOnceAndOnlyWhenSpawned) {
    engine::LogCapture log;
    mRegistry->InitEnemy(EnemyKind::Knife_Enemy, 1);
    RunFrames();
    // Preparing a kind for later summoning must not count as a living enemy, or the match could
    // not be won without it.
    EXPECT_FALSE(mRegistry->HasAliveEnemyInTheMatch());
    for (const EnemyKind kind : {EnemyKind::Knife_Enemy, EnemyKind::Knife_Enemy, EnemyKind::SubBoss}) {
        mRegistry->SpawnEnemy(kind, {0.f, 0.f, -60.f}, true, 1);
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no SubBoss to summon")));
    EXPECT_TRUE(IsHeroHurtWithin(5.f));
    ASSERT_EQ(mRegistry->ListEnemies().size(), 2u);

    for (const Enemy& summon : mRegistry->ListEnemies()) {
        // Runs before each kill, so it proves that the first death alone does not win the match;
        // only the second may.
        EXPECT_EQ(mHub->MatchResult(), MatchResult::Unavailable);
        EXPECT_EQ(summon->CurrentHealth(), 210);
        summon->BeingDamaged(210);
    }
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
}
