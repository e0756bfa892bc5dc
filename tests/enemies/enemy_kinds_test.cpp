/*
 * Runs each mobile enemy kind through a full fight, then checks what sets single kinds apart, such
 * as leaping, fanned pellets, aiming, dodging and called-off swings. Most tests wait for the
 * Attack state or a first hit, change the hero's place or the enemy's condition at a chosen
 * moment, and watch whether he is hurt. Those moments are tuned to the length of the attacks, so a
 * change to an attack's timing can shift what a test observes. Loops over several kinds switch
 * each enemy off before placing the next.
 */
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "match/projectiles/normal_bullet.h"
#include "support/enemy_test.h"

using namespace Zorvan3D;

// The parameter is the name that Place takes, so a new kind joins the whole fight below by being
// added to the list of values.
class EveryEnemyKind : public EnemyTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryEnemyKind, FindsAndHurtsTheHeroRecoversAndDies) {
    const Enemy enemy = Place(GetParam(), 0.f, 80.f);
    ASSERT_TRUE(IsHeroHurtWithin(8.f));

    for (const AdverseEffectKind kind : {AdverseEffectKind::Stun, AdverseEffectKind::Freeze}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // One point of damage carries the effect without killing the enemy, which has to last
        // through both rounds.
        enemy->BeingAttacked(Hit(1, {{kind, 6.f}}));
        RunSeconds(3.5f);  // for bullets, poison and shocks to run their course
        // 3.5 s plus 2.4 s makes 5.9 s, just inside the 6 s effect, so the enemy must stay
        // harmless until then. The next check gives it 6 s to recover and hurt him again.
        EXPECT_FALSE(IsHeroHurtWithin(2.4f));
        ASSERT_TRUE(IsHeroHurtWithin(6.f));
    }

    // Looks for an Enemy-layer collider around the body's middle, which tells whether shots would
    // still meet it. A corpse must drop out at once, not when its body vanishes.
    const auto stopsShots = [&] {
        return engine::CheckSphere(enemy->GetBodyPosition(), 1.f, engine::LayerMask::Of(engine::Layer::Named("Enemy")));
    };
    EXPECT_TRUE(stopsShots());
    enemy->BeingAttacked(Hit(100'000));
    EXPECT_TRUE(enemy->IsDeath());
    EXPECT_FALSE(stopsShots());
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
    // Lets whatever was already in flight land before the hero must stay unhurt. By the last check
    // 5.5 s have passed since the death, and the body must be hidden.
    RunSeconds(3.5f);
    EXPECT_FALSE(IsHeroHurtWithin(2.f));
    EXPECT_FALSE(enemy->Object().FindChild("Body")->IsActive());
}

// The kind's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Enemies, EveryEnemyKind,
                         testing::Values("knife", "saw", "taser", "ninja", "sword", "brute", "pistol", "machine_gun",
                                         "shotgun", "sniper", "native", "grenadier", "kimono", "warrior"),
                         [](const auto& kind) { return kind.param; });

TEST_F(EnemyTest, ThrowersMakeRoomAndFightOnAfterTheHerosRevival) {
    for (const char* kind : {"grenadier", "warrior"}) {
        // At 12 the hero is too near for a throw, so the thrower has to back away before it can
        // hurt him.
        const Enemy thrower = Place(kind, 0.f, 12.f);
        EXPECT_TRUE(IsHeroHurtWithin(15.f)) << kind;
        mHero->BeingAttacked(Hit(10'000'000));
        RunSeconds(6.f);
        mHero->ActionIfReviveSuccesfully();
        thrower->SetupToChaseTargetIfTeammateBeingAttacked();
        EXPECT_TRUE(IsHeroHurtWithin(20.f)) << kind;
        thrower->Object().SetActive(false);
        // Gives grenades already thrown time to go off, so they cannot pass for hits by the next
        // thrower.
        RunSeconds(4.f);
    }
}

TEST_F(EnemyTest, TheDecoyAttacksToNoEffect) {
    const Enemy decoy = Place("decoy", 0.f, 40.f);
    // Without first seeing an attack, the check for no harm would also pass for a decoy that did
    // nothing.
    EXPECT_TRUE(Within(5.f, [&] { return decoy->CurrentState() == State::Attack; }));
    EXPECT_FALSE(IsHeroHurtWithin(8.f));
}

TEST_F(EnemyTest, OnlyTheNinjaLeapsALowWall) {
    const Enemy ninja = Place("ninja", -30.f, 120.f);
    const Enemy knife = Place("knife", -45.f, 120.f);
    mHero->Object().SetPosition({-30.f, 0.f, 50.f});
    ninja->SetupToChaseTargetIfTeammateBeingAttacked();
    knife->SetupToChaseTargetIfTeammateBeingAttacked();

    // A height above 15 shows that the ninja went over the wall and not around it. The knife gets
    // the same order to chase but must still be beyond z 100 when the ninja attacks.
    EXPECT_TRUE(Within(2.f, [&] { return ninja->Object().Position().y > 15.f; }));
    EXPECT_TRUE(Within(3.f, [&] { return ninja->CurrentState() == State::Attack; }));
    EXPECT_GT(knife->Object().Position().z, 100.f);
}

TEST_F(EnemyTest, ATasersMissCostsNothing) {
    const Enemy taser = Place("taser", 0.f, 15.f);
    ASSERT_TRUE(Within(1.f, [&] { return taser->CurrentState() == State::Attack; }));
    RunSeconds(0.2f);
    mHero->Object().SetPosition({3.f, 0.f, -2.5f});  // out of reach, but among the sparks
    EXPECT_FALSE(IsHeroHurtWithin(0.5f));
    taser->BeingAttacked(Hit(1, {{AdverseEffectKind::Freeze, 5.f}}));
    // The hero comes back to 11 from the taser while it is frozen. The 2.5 s since the hit's
    // effect began at most stay within its 5 s, so neither the taser nor its leftover sparks may
    // hurt him.
    mHero->Object().SetPosition({0.f, 0.f, 4.f});
    EXPECT_FALSE(IsHeroHurtWithin(2.f));
}

TEST_F(EnemyTest, AShotgunFansOutItsPelletsOrLandsThemAllAtArmsLength) {
    const Enemy far = Place("shotgun", 0.f, 45.f);
    ASSERT_TRUE(Within(2.f, [] { return engine::Find<Zorvan3D_NormalBullet>().Get() != nullptr; }));
    // Pellets leave together, so all five exist as soon as the first is found.
    EXPECT_EQ(engine::FindAll<Zorvan3D_NormalBullet>().size(), 5u);
    far->BeingAttacked(Hit(100'000));
    RunSeconds(6.f);

    // Read only after the distant shotgun's pellets have run their course, or they would be
    // counted in the sum below.
    const int health = mHero->CurrentHealth();
    Place("shotgun", 0.f, 14.f);
    ASSERT_TRUE(IsHeroHurtWithin(2.f));
    // Armour comes off every pellet and not once from the total: with an armour of 4, the loss
    // would be 5 * 26 = 130. The hit lands without any bullet object being left in flight.
    EXPECT_EQ(health - mHero->CurrentHealth(), 5 * (30 - mHero->Armor()));
    EXPECT_FALSE(engine::Find<Zorvan3D_NormalBullet>());
}

TEST_F(EnemyTest, AStepAsideAtTheEndOfASnipersAimMakesItMiss) {
    const Enemy sniper = Place("sniper", 0.f, 80.f);
    ASSERT_TRUE(Within(1.f, [&] { return sniper->CurrentState() == State::Attack; }));
    RunSeconds(1.65f);
    // The step comes after the aim is settled, so the shot goes to the old spot. The following
    // shot must find him at the new one.
    mHero->Object().SetPosition({20.f, 0.f, 0.f});
    EXPECT_FALSE(IsHeroHurtWithin(2.f));
    EXPECT_TRUE(IsHeroHurtWithin(4.f));
}

TEST_F(EnemyTest, TheNativeDodgesOnceAndABlastEndsItsRoll) {
    const Enemy native = Place("native", 0.f, 60.f);
    ASSERT_TRUE(Within(1.f, [&] { return native->CurrentState() == State::Attack; }));
    RunSeconds(0.2f);
    const engine::Vector3 start = native->Object().Position();
    native->SetDodgeState();
    RunSeconds(0.5f);
    EXPECT_TRUE(native->IsDodging());
    EXPECT_GT(engine::Distance(native->Object().Position(), start), 10.f);

    // Even a hit of 1 ends the roll and leaves the body kinematic. The second dodge request right
    // after it is then refused, so IsDodging stays false.
    native->BeingAttacked(Hit(1));
    EXPECT_TRUE(native->GetComponent<engine::Rigidbody>()->IsKinematic());
    native->SetDodgeState();
    EXPECT_FALSE(native->IsDodging());
    EXPECT_TRUE(IsHeroHurtWithin(4.f));
}

TEST_F(EnemyTest, AGrenadierThrowsFromTheVeryEdgeOfItsRangeAndAWarriorFromWithin) {
    constexpr float RANGE = 70.f;
    for (const auto& [kind, isThrowing] : {std::pair{"grenadier", true}, std::pair{"warrior", false}}) {
        const engine::Vector3 hero = mHero->Object().Position();
        const Enemy thrower = Place(kind, hero.x, hero.z - RANGE);
        // Exact equality is intended: the distance must be the range itself, since a hair to
        // either side would not test the edge. The grenadier counts 70 as in range; the warrior
        // does not attack from there.
        ASSERT_EQ(engine::Distance(thrower->Object().Position(), hero), RANGE) << kind;
        thrower->SetupToChaseTargetIfTeammateBeingAttacked();
        RunFrames(3);
        EXPECT_EQ(thrower->CurrentState() == State::Attack, isThrowing) << kind;
        thrower->Object().SetActive(false);
    }
}

// The kinds that carry a blade, a saw or a prod call a swing off at a hero who has got away from it; the plain melee
// enemies (the brute and the ninja) swing through, though their clips raise the same event.
TEST_F(EnemyTest, OnlyTheArmedMeleeKindsCallOffASwingAtAHeroWhoHasGotAway) {
    for (const auto& [kind, afterwards] :
         {std::pair{"knife", State::Running}, std::pair{"saw", State::Running}, std::pair{"taser", State::Running},
          std::pair{"sword", State::Running}, std::pair{"brute", State::Attack}, std::pair{"ninja", State::Attack}}) {
        // The previous round left the hero at z -60, out of reach of an enemy that starts at z 12.
        mHero->Object().SetPosition(engine::ZERO);
        const Enemy enemy = Place(kind, 0.f, 12.f);
        ASSERT_TRUE(Within(2.f, [&] { return enemy->CurrentState() == State::Attack; })) << kind;
        mHero->Object().SetPosition({0.f, 0.f, -60.f});
        // Raises the clip's event by hand, so the check comes right after the hero's escape,
        // whatever point the animation has reached.
        engine::ClipEvents windUp("CheckHeroInRangeBeforeStartAnimation_AnimationEvent", std::nullopt,
                                  engine::ClipEvents::Purpose::Raise);
        enemy->DescribeClipEvents(windUp);
        EXPECT_TRUE(windUp.FoundHandler()) << kind;
        EXPECT_EQ(enemy->CurrentState(), afterwards) << kind;
        enemy->Object().SetActive(false);
    }
}
