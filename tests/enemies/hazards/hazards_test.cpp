/*
 * Checks the hazards one by one on the firing range: blasts, burning ground, a damaging area and a
 * trigger volume. CountHits runs the given seconds and reports the hits on hero and dummy
 * separately, so each test states both how many hits land and in what time. Several tests activate
 * or move the same object again, since a hazard has to work more than once.
 */
#include "enemies/hazards/burning_effect.h"
#include "enemies/hazards/damaging_area.h"
#include "enemies/hazards/damaging_based_on_collision.h"
#include "enemies/hazards/damaging_explosion.h"
#include "support/range_test.h"

namespace Zorvan3D {
namespace {

using HazardTest = RangeTest;

TEST_F(HazardTest, ABlastReachesAsFarAsItsRadiusAndLooksThatLarge) {
    Arrive();
    const auto blast = Place<Zorvan3D_DamagingExplosion>("hazards/hero_blast", DummySpot() + engine::RIGHT * 30.f);
    // The dummy is 30 away: radius 29 misses, 0 reaches nobody, and exactly 30 hits. The flag is
    // set again before each blast, so only a hit can have cleared it.
    for (const auto& [radius, hits] : {std::pair(29.f, 0), std::pair(0.f, 0), std::pair(30.f, 1)}) {
        Hub().SetIsHeroMissedForDamaging(true);
        blast->Activate(Shot(), radius);
        EXPECT_EQ(CountHits(0.2f).dummy, hits);
        EXPECT_EQ(Hub().IsHeroMissedForDamaging(), hits == 0);
    }
    // Follows from the last radius: 30 gives a scale of 1.5, or 0.05 for each unit.
    EXPECT_NEAR(blast->Object().LocalScale().x, 1.5f, 0.001f);
}

TEST_F(HazardTest, AGearsBonusForABlastDoesNotStackAndEndsAfterTheBlastHasGone) {
    constexpr int DAMAGE_AFTER_A_BLAST = 15;  // a tenth, for 4 seconds
    Pack(FIRST, WeaponKind::Pistol);
    Wear(GearKind::Wrist, DAMAGE_AFTER_A_BLAST);
    Arrive();
    const int usual = In(FIRST)->TotalImmediateDamage();
    for (int blasts = 0; blasts < 2; ++blasts) {
        Place<Zorvan3D_DamagingExplosion>("hazards/hero_blast", DummySpot())->Activate(Shot(), 20.f);
        RunSeconds(1.5f);
        // After the second blast the bonus is still one tenth of the base damage, not two.
        EXPECT_EQ(In(FIRST)->TotalImmediateDamage(), usual + In(FIRST)->Damage() / 10);
    }
    EXPECT_FALSE(engine::Find<Zorvan3D_DamagingExplosion>());
    // The blasts came at 0 s and 1.5 s, so this ends at 4.2 s: past 4 s from the first, but only
    // 2.7 s from the second. The second blast therefore must not prolong the bonus.
    RunSeconds(1.2f);
    EXPECT_EQ(In(FIRST)->TotalImmediateDamage(), usual);
}

TEST_F(HazardTest, GroundThatIsLitAgainBurnsItsWholeTimeByTheDamageOverTime) {
    Arrive();
    const auto fire = Place<Zorvan3D_BurningEffect>("hazards/hero_fire", DummySpot());
    fire->Activate(Shot(), 20.f);
    EXPECT_EQ(CountHits(2.5f).dummy, 2);
    const int health = mDummy->CurrentHealth();
    // Relighting at 2.5 s starts the time afresh: three more ticks follow. Had the old time run
    // on, fewer would be left.
    fire->Activate(Shot(), 20.f);
    EXPECT_EQ(CountHits(3.6f).dummy, 3);
    EXPECT_EQ(health - mDummy->CurrentHealth(), 3 * Shot().mDamageOverTime);
    EXPECT_FALSE(fire->Object().IsActive());
}

TEST_F(HazardTest, ADamagingAreaCutsAtOnceAndThenAtItsPace) {
    Arrive();
    const auto blade = Spawn("{active: false, Zorvan3D_DamagingArea: {_isUsedToDamagingHero: true}}");
    blade->SetPosition(mHero->GetBodyPosition());
    blade->GetComponent<Zorvan3D_DamagingArea>()->Activate(Shot(), 5.f, 0.5f, 2.f);
    EXPECT_EQ(CountHits(FRAME).hero, 1);
    // At a pace of 0.5 s and a life of 2 s, the first cut falls at once and the others at 0.5, 1
    // and 1.5 s.
    EXPECT_EQ(CountHits(3.f).hero, 3);
}

TEST_F(HazardTest, ATriggerVolumeHitsOnceForEachEntry) {
    Arrive();
    const auto stomp = Place<Zorvan3D_DamagingBasedOnCollision>("hazards/stomp", HeroSpot());
    stomp->SetDamageInfo(Shot());
    // Staying inside for half a second costs a single hit; only leaving and coming back earns
    // another. The dummy is not hit by this volume at all.
    EXPECT_EQ(CountHits(0.5f).hero, 1);
    stomp->Object().SetPosition(DummySpot());
    EXPECT_EQ(CountHits(0.2f).dummy, 0);
    stomp->Object().SetPosition(HeroSpot());
    EXPECT_EQ(CountHits(0.5f).hero, 1);
}

}  // namespace
}  // namespace Zorvan3D
