/*
 * Covers the stationary enemies, the vehicle, interrupted throws and a hero squeezed against a
 * wall. The stationary kinds and the vehicle are hit with stun and freeze and must fight on
 * regardless, then die and stop hurting the hero. The other tests look at the plant's two attacks,
 * colliders after death, and the resuming of a frozen attack. The last one moves a bare collider
 * by hand, frame by frame, and measures how far the hero sinks into the wall.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "match/effects/warning_area_of_explosion.h"
#include "support/enemy_test.h"

using namespace Zorvan3D;

class EveryStationaryKind : public EnemyTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryStationaryKind, HurtsTheHeroIgnoresStunAndFreezeAndDies) {
    const Enemy enemy = Place(GetParam(), 0.f, 65.f);
    ASSERT_TRUE(IsHeroHurtWithin(8.f));

    // The effects would last 60 s, far beyond the test, so a hit on the hero within the next 12 s
    // can only mean they were ignored.
    enemy->BeingAttacked(Hit(1, {{AdverseEffectKind::Stun, 60.f}, {AdverseEffectKind::Freeze, 60.f}}));
    RunSeconds(4.f);
    EXPECT_EQ(enemy->Object().LocalScale().y, 1.f);
    EXPECT_TRUE(IsHeroHurtWithin(8.f));

    enemy->BeingAttacked(Hit(1, {{AdverseEffectKind::PoisonTouch, 3.f, 10.f}}));
    // Read after the hit, so its own point is left out. The loss of 20 is two ticks of 10, one
    // fewer than the sword takes in the base enemy tests.
    const int health = enemy->CurrentHealth();
    RunSeconds(3.5f);
    EXPECT_EQ(health - enemy->CurrentHealth(), 20);

    enemy->BeingAttacked(Hit(100'000));
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
    RunSeconds(4.f);
    EXPECT_FALSE(IsHeroHurtWithin(3.f));
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryStationaryKind, testing::Values("gun_turret", "rocket_turret", "plant"),
                         [](const auto& kind) { return kind.param; });

// Its body stays solid while it stands, and its wreck is not.
TEST_F(EnemyTest, AStationaryEnemysColliderGoesWithIt) {
    for (const char* kind : {"gun_turret", "rocket_turret", "plant"}) {
        const Enemy turret = Place(kind, 0.f, 65.f);
        const auto collider = turret->GetComponent<engine::Collider>();
        ASSERT_TRUE(collider) << kind;
        EXPECT_TRUE(collider->IsEnabled()) << kind;
        turret->BeingAttacked(Hit(100'000));
        // One frame is enough: the collider must go with the death, not with the later removal of
        // the wreck.
        RunFrames();
        EXPECT_FALSE(collider->IsEnabled()) << kind;
    }
}

TEST_F(EnemyTest, APlantBitesANearHeroAndSpitsAtAFarOne) {
    const auto warnings = [] { return engine::FindAll<Zorvan3D_WarningAreaOfExplosion>().size(); };
    Place("plant", 0.f, 24.f);
    ASSERT_TRUE(IsHeroHurtWithin(2.f));
    // A hit without any warning area on the ground shows that the plant bit. With the hero moved
    // from 24 to 34 away it must spit instead, marking six places at once.
    EXPECT_EQ(warnings(), 0u);
    mHero->Object().SetPosition({0.f, 0.f, -10.f});
    EXPECT_TRUE(Within(6.f, [&] { return warnings() == 6u; }));
}

TEST_F(EnemyTest, AThrowFrozenHalfwayIsFinishedAfterTheThaw) {
    for (const char* kind : {"warrior", "kimono"}) {
        SCOPED_TRACE(kind);
        const Enemy enemy = Place(kind, 0.f, 50.f);
        ASSERT_TRUE(Within(2.f, [&] { return enemy->CurrentState() == State::Attack; }));
        // Lands the freeze after the attack has begun but before the throw is over; earlier or
        // later there would be nothing half done to resume.
        RunSeconds(0.2f);
        enemy->BeingAttacked(Hit(1, {{AdverseEffectKind::Freeze, 1.f}}));
        RunSeconds(0.5f);
        EXPECT_EQ(enemy->GetComponent<engine::Animator>()->Speed(), 0.f);
        // ReloadAttack comes after the throw, so reaching it shows that the attack was carried
        // through. An enemy that lost its place in the clip would hang in Attack.
        EXPECT_TRUE(Within(2.f, [&] { return enemy->CurrentState() == State::ReloadAttack; }));
        enemy->Object().SetActive(false);
    }
}

TEST_F(EnemyTest, TheVehicleDrivesOnAfterAStrongHitAndAFreezeShootsAndDies) {
    const Enemy vehicle = Place("vehicle", 0.f, 95.f);
    Zorvan3D_DamageInfo blow = Hit(1, {{AdverseEffectKind::Freeze, 1.f}, {AdverseEffectKind::Stun, 2.f}});
    // An enormous push directed away from the hero, which would fling an enemy that gives way. The
    // vehicle must still end up at least 10 nearer to him than it started.
    blow.mForceOfFightOff = 1e6f;
    vehicle->BeingAttacked(blow, vehicle->GetBodyPosition(), {0.f, 0.f, 1.f});
    EXPECT_TRUE(IsHeroHurtWithin(12.f));
    EXPECT_LT(vehicle->Object().Position().z, 85.f);

    vehicle->BeingAttacked(Hit(100'000));
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
    RunSeconds(3.f);
    EXPECT_FALSE(IsHeroHurtWithin(3.f));
}

// The game moves an enemy, which does not give way: a big one that walks, or is set down each frame, on a hero who
// stands against a wall presses him into it. He steps back out before he has sunk too deep to walk away.
TEST_F(EnemyTest, AHeroPressedIntoAWallStepsBackOut) {
    constexpr float WALL_FACE = 95.f;
    constexpr float HERO_RADIUS = 4.f;
    // A kinematic body is moved by its position alone and is not pushed back, so the hero has to
    // do all the yielding.
    const auto pusher = Spawn(R"({layer: Enemy, Rigidbody: {isKinematic: true},
                                  CapsuleCollider: {center: [0, 10, 0], radius: 9, height: 20}})");
    // A step of 1 resembles walking, and 4 being set down in jumps. The pusher's centre gets to z
    // 94 or 92, beyond the hero's starting centre at 91, so he is truly squeezed.
    for (const float step : {1.f, 4.f}) {
        mHero->Object().SetPosition({0.f, 0.f, WALL_FACE - HERO_RADIUS});
        float deepest = 0.f;
        for (float z = 60.f; z < WALL_FACE; z += step) {
            pusher->SetPosition({0.f, 0.f, z});
            RunFrames();
            // Measures how far the front of the hero's capsule lies past the wall's face. Below
            // his radius of 4, his centre is still on the near side.
            deepest = std::max(deepest, mHero->Object().Position().z + HERO_RADIUS - WALL_FACE);
        }
        EXPECT_LT(deepest, HERO_RADIUS) << "at a step of " << step;
        // With the pusher gone he has half a second to come out, back to within 0.5 of where he
        // touched the wall.
        pusher->SetPosition({0.f, 0.f, -100.f});
        RunSeconds(0.5f);
        EXPECT_LT(mHero->Object().Position().z, WALL_FACE - HERO_RADIUS + 0.5f) << "at a step of " << step;
    }
}
