/*
 * Fires and throws projectiles between a hero and a dummy enemy standing in a range, and counts
 * the hits that each side takes. A test places a projectile by its configuration name, activates
 * it with a direction or a landing point, then runs the clock and checks hits, position and
 * whether the object is still active. Hits are counted only while the clock runs, so consecutive
 * counts cover separate stretches of time.
 */
#include "engine/particles/particle_system.h"
#include "match/projectiles/kimono_weapon.h"
#include "match/projectiles/move_up_and_then_follow_target_bullet.h"
#include "support/range_test.h"

namespace Zorvan3D {
namespace {

using engine::BACK;
using engine::FORWARD;
using engine::RIGHT;
using engine::UP;
using engine::Vector3;

class ProjectileTest : public RangeTest {
protected:
    void SetUp() override {
        RangeTest::SetUp();
        Arrive();
    }

    // The default speed is slow enough to follow over many frames; tests of fast flight pass their
    // own.
    engine::Ref<Zorvan3D_BaseBullet> Fire(const std::string& kind, Vector3 from, Vector3 direction, float speed = 200.f,
                                          const Zorvan3D_DamageInfo& shot = Shot()) {
        const auto bullet = Place<Zorvan3D_BaseBullet>("projectiles/" + kind, from);
        bullet->ActivateNowWithMovementDirection(shot, direction, speed);
        return bullet;
    }

    engine::Ref<Zorvan3D_BaseBullet> Throw(const std::string& kind, Vector3 from, Vector3 to) {
        const auto thrown = Place<Zorvan3D_BaseBullet>("projectiles/" + kind, from);
        thrown->ActivateNowWithTargetPosition(Shot(), to, 20.f);
        return thrown;
    }
};

// Both bullets start inside the body of the side that fired them, so one hit each also shows that
// neither hurt its own shooter. At 9000 units a second the hero's bullet covers far more than a
// body's width in a frame.
TEST_F(ProjectileTest, ABulletHitsOnlyTheOtherSideOnceHoweverFastItIs) {
    const auto own = Fire("pistol_bullet", mHero->GetBodyPosition(), FORWARD, 9000.f);
    const auto hostile = Fire("enemy_bullet", mDummy->GetBodyPosition(), BACK);
    const Hits hits = CountHits(1.2f);
    EXPECT_EQ(hits.dummy, 1);
    EXPECT_EQ(hits.hero, 1);
    EXPECT_FALSE(own->Object().IsActive() || hostile->Object().IsActive());
    EXPECT_FALSE(Hub().IsHeroMissedForDamaging());
}

TEST_F(ProjectileTest, AWallOrTheEndOfItsLifeIsAMissForTheHeroAlone) {
    for (const std::string kind : {"enemy_bullet", "pistol_bullet"}) {
        // RIGHT sends the bullet into a wall, while a zero direction leaves it hanging until its
        // life runs out.
        for (const Vector3& direction : {RIGHT, engine::ZERO}) {
            // The flag outlives a bullet, so without this reset a miss from an earlier pass would
            // count for the next.
            Hub().SetIsHeroMissedForDamaging(false);
            const auto bullet = Fire(kind, HeroSpot() + Vector3(20.f, 10.f, 0.f), direction);
            RunUntil([&] { return !bullet->Object().IsActive(); });
            EXPECT_LT(bullet->Object().Position().x, HeroSpot().x + 60.f);
            EXPECT_EQ(Hub().IsHeroMissedForDamaging(), kind == "pistol_bullet");
        }
    }
}

TEST_F(ProjectileTest, APiercingBulletHitsAgainButNotWhileTheGameIsPaused) {
    // The bullet starts inside the dummy and creeps at 10 units a second, so it is still there in
    // each of the three frames and hits once in each.
    Fire("pistol_bullet", mDummy->GetBodyPosition(), RIGHT, 10.f,
         {.mImmediateDamage = 50, .mChanceToPierceRatio = 1.f});
    EXPECT_EQ(CountHits(3 * FRAME).dummy, 3);
    Hub().PauseGame();
    EXPECT_EQ(CountHits(0.2f).dummy, 0);
}

TEST_F(ProjectileTest, ARicochetPassesThroughItsFirstVictimForOneFlight) {
    const Vector3 before = mDummy->GetBodyPosition() + BACK * 15.f;
    // This one starts inside the dummy and the next one 15 units before it, so both ways of
    // meeting an ignored victim are covered.
    Fire("pistol_bullet", mDummy->GetBodyPosition(), RIGHT)->Ignore(&mDummy->Object());
    const auto bullet = Fire("pistol_bullet", before, FORWARD, 4000.f);
    bullet->Ignore(&mDummy->Object());
    EXPECT_EQ(CountHits(0.5f).dummy, 0);
    EXPECT_FALSE(bullet->Object().IsActive()) << "the wall behind stops it in the same frame";

    // The same bullet is launched again without a call to Ignore. Its one hit shows that the
    // exemption ended with the first flight.
    bullet->Object().SetActive(true);
    bullet->Object().SetPosition(before);
    bullet->ActivateNowWithMovementDirection(Shot(), FORWARD, 200.f);
    EXPECT_EQ(CountHits(0.5f).dummy, 1);
}

TEST_F(ProjectileTest, AGrenadeTakesTheSameTimeOverAnyDistanceAndItsArcIsCapped) {
    // Ten units give an apex of 7; the same proportion over 100 units would give 70, but the arc
    // stops at 40.
    for (const auto& [distance, apex] : {std::pair(10.f, 7.f), std::pair(100.f, 40.f)}) {
        const Vector3 from = HeroSpot() + Vector3(40.f, 0.f, -10.f);
        const auto grenade = Throw("enemy_grenade", from, from + FORWARD * distance);
        float highest = 0.f;
        const float seconds = RunUntil([&] {
            // The height is noted before the landing test, so the last frame counts too. The small
            // margin on z allows for rounding at the landing point.
            highest = std::max(highest, grenade->Object().Position().y - from.y);
            return grenade->Object().Position().z >= from.z + distance - 0.001f;
        });
        EXPECT_NEAR(seconds, 1.25f, 0.03f);
        EXPECT_NEAR(highest, apex, 0.1f);
    }
}

TEST_F(ProjectileTest, AGrenadeBlastsOnceAndThenBurnsTheOtherSide) {
    Throw("hero_grenade", HeroSpot(), DummySpot());
    Throw("hero_grenade", DummySpot(), HeroSpot());
    Hits hits = CountHits(5.f);
    // One hit comes from the blast and three from the burning that follows. The second grenade
    // lands on the hero, who takes nothing from his own side.
    EXPECT_EQ(hits.dummy, 1 + 3);
    EXPECT_EQ(hits.hero, 0);

    Throw("enemy_fire_ball", DummySpot(), HeroSpot());
    hits = CountHits(5.f);
    EXPECT_EQ(hits.hero, 1 + 3);
    EXPECT_EQ(hits.dummy, 0);
}

// The end of a flight puts the fuse out, and a grenade is thrown again from its pool.
TEST_F(ProjectileTest, AGrenadeThrownAgainBurnsItsFuseAgain) {
    const auto grenade = Throw("hero_grenade", HeroSpot(), DummySpot());
    const auto fuse = grenade->Object().FindChild("Fuse")->GetComponent<engine::ParticleSystem>();
    RunUntil([&] { return !grenade->Object().IsActive(); });
    // The fuse has to be out here, or finding it lit after the second throw would prove nothing.
    ASSERT_FALSE(fuse->IsEmissionOn());
    grenade->Object().SetActive(true);
    grenade->ActivateNowWithTargetPosition(Shot(), HeroSpot(), 20.f);
    EXPECT_TRUE(fuse->IsEmissionOn());
}

TEST_F(ProjectileTest, TheBossBombBurstsIntoEightFragmentsThatHitOnce) {
    // The bomb lands about 35 units from the hero, 25 along each axis, so the fragments have to
    // travel to reach him.
    const auto bomb = Throw("boss_bomb", DummySpot(), HeroSpot() + Vector3(25.f, 0.f, 25.f));
    RunUntil([&] { return !bomb->Object().IsActive(); });
    // Fragments are counted before the clock runs on, while all eight are still in flight.
    EXPECT_EQ(engine::FindAll<Zorvan3D_NormalBullet>().size(), 8u);
    EXPECT_FALSE(mWorld->SceneStage().FindChild("bomb_marker")->IsActive());
    const Hits hits = CountHits(1.5f);
    EXPECT_EQ(hits.hero, 1);
    EXPECT_EQ(hits.dummy, 0);
}

TEST_F(ProjectileTest, ARocketTurnsToItsTargetAndHurtsByItsBlast) {
    const auto rocket = Fire("rocket", mDummy->GetHeadPosition(), UP, 80.f);
    // The target is given after the launch, so the rocket starts straight up from the dummy's head
    // and has to turn. It ends at ground level, not at body height.
    rocket.As<Zorvan3D_MoveUpAndThenFollowTargetBullet>()->SetTargetPosition(&mHero->Object(), 0.5f, 16.f);
    EXPECT_EQ(CountHits(3.f).hero, 1);
    EXPECT_NEAR(rocket->Object().Position().y, 0.f, 0.1f);
}

TEST_F(ProjectileTest, ABoomerangHitsOnEachLegTurnsAtAWallAndIsHarmlessAtRest) {
    // The hand is 25 units to the hero's right and the throw goes 50 to the left, so the fan
    // crosses him once on the way out and once on the way back.
    const Vector3 hand = mHero->GetBodyPosition() + RIGHT * 25.f;
    const auto fan = Place<Zorvan3D_KimonoWeapon>("projectiles/boomerang", hand);
    fan->SetupOwnedKimonoWeapon(mDummy);
    fan->SetupAcceleration(40.f);
    fan->SetupDistanceNeedToReach(50.f);
    fan->ActivateNowWithMovementDirection(Shot(), engine::LEFT, 60.f);
    EXPECT_EQ(CountHits(2.f).hero, 2);
    EXPECT_LT(engine::Distance(fan->Object().Position(), hand), 3.f);

    // Nothing launched at 60 could cover 5000 units and return within 1.5 seconds, so being back
    // at the hand means that the wall turned it.
    fan->SetupDistanceNeedToReach(5000.f);
    fan->ActivateNowWithMovementDirection(Shot(), RIGHT, 60.f);
    RunSeconds(1.5f);
    EXPECT_LT(engine::Distance(fan->Object().Position(), hand), 5.f);
    // The hero is moved onto the resting fan, with his height kept at the ground, to show that
    // touching it no longer hurts.
    mHero->Object().SetPosition(engine::WithY(fan->Object().Position(), 0.f));
    EXPECT_EQ(CountHits(0.2f).hero, 0);
}

TEST_F(ProjectileTest, ASpearHitsOnceAndComesBackToItsPoolEvenFromAThrowOfNoLength) {
    // The second start equals the target, which leaves no direction to derive from the two points;
    // the spear must still hit once and then go inactive.
    for (const Vector3& from : {mDummy->GetHeadPosition(), HeroSpot()}) {
        const auto spear = Throw("spear", from, HeroSpot());
        EXPECT_EQ(CountHits(2.f).hero, 1);
        EXPECT_FALSE(spear->Object().IsActive());
    }
}

}  // namespace
}  // namespace Zorvan3D
