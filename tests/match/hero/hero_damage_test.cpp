/*
 * Checks what hits, adverse effects, death and revival do to the hero, and which health, shield
 * and speed he carries or gains. Most tests prepare the save or the loadout, arrive, deal hits of
 * a known size and compare whole numbers of health after a set time. Two delays run through the
 * death tests: a defeat comes three seconds after a death with no revive left, and a revived hero
 * is protected for about as long. Waits are therefore chosen to fall just past those moments.
 */
#include "core/flow/tutorial_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "match/effects/effect_manager.h"
#include "support/hero_test.h"
#include "ui/results/result_popup.h"
#include "ui/results/revive_popup.h"

namespace Zorvan3D {
namespace {

constexpr int WEAPON_SHIELD = 23;  // 6% of the hero's health
constexpr int WEAPON_SPEED = 24;   // 4%
constexpr int GEAR_SHIELD = 4;     // 5%
// A melee hit of 100 costs 92 with this gear, and any other hit costs its full 100.
constexpr int GEAR_MELEE_GUARD = 17;
constexpr int GEAR_SPEED_WHEN_HIT = 19;  // 0.1 of speed for 3 s

TEST_F(HeroTest, AHitPassesResistanceArmourAndShieldAndCostsAtLeastOne) {
    Saved().UpdateOwnershipStatusForHero("hero_id_2", COMPARE);
    Saved().UpdateUsingHero("hero_id_2");
    Arrive();
    ASSERT_EQ(mHero->Armor(), 5);
    ASSERT_EQ(mHero->CurrentHealth(), 1495);

    struct Case {
        int damage;
        bool isMelee;
        float resistance;
        int shield;
        int loss;
    };
    // Stays set for every case but counts for melee hits only, and adds to the general resistance.
    // A melee hit of 101 against 0.25 + 0.25 leaves 50.5, and less 5 of armour it costs 46, the
    // half counting against the hero. A resistance of 2 still lets 1 through, and one of -1 does
    // not make the hit worse. The shield comes last: 100 - 5 - 50 = 45.
    mHero->SetDamageResistanceCausedByMeleeEnemy(0.25f);
    for (const Case& hit : {Case{100, false, 0.f, 0, 95},
                            {100, true, 0.f, 0, 70},
                            {101, true, 0.25f, 0, 46},
                            {100, true, 2.f, 0, 1},
                            {100, false, -1.f, 0, 95},
                            {100, false, 0.f, 50, 45},
                            {3, false, 0.f, 0, 1}}) {
        const int before = mHero->CurrentHealth();
        mHero->SetDamageResistance(hit.resistance);
        mHero->SetBonusShield(hit.shield);
        Hit(hit.damage, {}, hit.isMelee);
        EXPECT_EQ(before - mHero->CurrentHealth(), hit.loss);
        EXPECT_EQ(mHero->BonusShield(), 0);
    }

    const auto flinch = mHero->Object().FindChild("Body")->GetComponent<engine::Animator>();
    EXPECT_TRUE(flinch->IsEnabled());
    RunSeconds(0.5f);
    EXPECT_FALSE(flinch->IsEnabled());
}

TEST_F(HeroTest, PoisonTicksAtEachWholeSecondBeforeItsEnd) {
    Arrive();
    // Each tick drops the fraction of 12.7 and costs 12. Over three seconds there are ticks at 1 s
    // and 2 s but none at 3 s, when the poison ends, so the total is 24.
    Hit(1, {{AdverseEffectKind::PoisonTouch, 3.f, 12.7f}});
    RunSeconds(1.1f);
    EXPECT_EQ(mHero->CurrentHealth(), 1000 - 1 - 12);
    RunSeconds(2.5f);
    EXPECT_EQ(mHero->CurrentHealth(), 1000 - 1 - 24);
}

TEST_F(HeroTest, ASlowShortensItsStrideAndAStunStopsIt) {
    Arrive();
    StartFight();
    const auto stride = [&] {
        const float from = mHero->Object().Position().x;
        Steer({1.f, 0.f}, 1.f, 0.4f);
        Steer({}, 0.f, 0.1f);
        return mHero->Object().Position().x - from;
    };
    const float full = stride();
    EXPECT_NEAR(full, 28.f * 0.4f, 0.7f);

    Hit(1, {{AdverseEffectKind::Slow, 9.f, 0.9f}});
    // The later slow replaces the earlier one, though it is the shorter. It covers one stride of
    // 0.4 s and 0.1 s of standing, and the full stride at the end shows that the nine-second slow
    // does not come back.
    Hit(1, {{AdverseEffectKind::Slow, 0.5f, 0.5f}});
    EXPECT_NEAR(stride(), full / 2.f, 0.5f);
    // Lasts exactly one call of stride, so the next call starts free of it.
    Hit(1, {{AdverseEffectKind::Stun, 0.5f}});
    EXPECT_NEAR(stride(), 0.f, 0.1f);
    EXPECT_NEAR(stride(), full, 0.7f);
}

TEST_F(HeroTest, AStunEffectThatHasGoneToAnEnemyIsNoLongerTheHeros) {
    Arrive();
    StartFight();
    const auto effects = Zorvan3D_EffectManager::Instance;
    Hit(1, {{AdverseEffectKind::Stun, 0.1f}});
    // The hero's stun has run out by now, so its effect is free to be given to the dummy. Were the
    // hero still holding on to it, his next stun or his death could switch off the stars over the
    // dummy.
    RunSeconds(0.3f);
    const auto stars = effects->SpawnAndGetStunEffect(&mDummy->Object(), 9.f, {});

    const auto children = mHero->Object().Children().size();
    Hit(1, {{AdverseEffectKind::Stun, 1.f}});
    EXPECT_EQ(mHero->Object().Children().size(), children + 1);
    Hit(100000);
    EXPECT_TRUE(stars->IsActive());
}

TEST_F(HeroTest, ARevivedHeroHasItsShieldBackAndOnlyTheBombHurtsItForAWhile) {
    Pack(FIRST, WeaponKind::Pistol, WEAPON_SHIELD);
    Arrive();
    ASSERT_EQ(mHero->BonusShield(), 60);
    // Exactly the shield of 60 and the health of 1000, so the shield is spent first and nothing is
    // left over.
    Hit(1060);
    EXPECT_TRUE(mHero->IsDeath());
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    // Healing does not raise the dead: health is still 0 after the wait.
    mHero->IncreaseHealth(100);
    // Longer than the three seconds after which a defeat would be declared, so the unset result
    // shows that a hero with a revive left has not lost yet.
    RunSeconds(3.2f);
    EXPECT_EQ(mHero->CurrentHealth(), 0);
    EXPECT_EQ(mHero->GetComponent<engine::Animator>()->StateName(), "death");
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_EQ(Hub().MatchResult(), MatchResult::Unavailable);

    mHero->ActionIfReviveSuccesfully();
    Hit(500);
    EXPECT_TRUE(mHero->IsFullHealth());
    EXPECT_EQ(mHero->BonusShield(), 60);
    EXPECT_TRUE(mHero->Object().FindChild("HealthBar")->IsActive());
    // The protection that swallowed the hit of 500 has ended by now, so the next hit kills.
    RunSeconds(3.1f);
    Hit(5000);
    ASSERT_TRUE(mHero->IsDeath());

    mHero->ActionIfReviveSuccesfully();
    // Lets the next hit through although the hero has only just been revived.
    mHero->SetIsDealthByNuclearBomb(true);
    Hit(5000);
    EXPECT_TRUE(mHero->IsDeath());
}

TEST_F(HeroTest, WithNoReviveLeftDeathLosesTheMatch) {
    Arrive();
    Game().SetRemainningOfTimesToRevive(0);
    Hit(5000);
    EXPECT_NEAR(RunUntil([] { return Hub().MatchResult() == MatchResult::Lose; }), 3.f, 0.1f);
}

// The hero falls as the level's last enemy does: the victory stands, with no defeat after it.
TEST_F(HeroTest, AHeroWhoFallsAsTheLevelIsWonLeavesItWon) {
    Arrive();
    Game().SetRemainningOfTimesToRevive(0);
    Hit(5000);
    Hub().UpdateMatchResult(MatchResult::Win);
    // Outlasts the three seconds in which the death would have become a defeat.
    RunSeconds(4.f);
    EXPECT_EQ(Hub().MatchResult(), MatchResult::Win);
    EXPECT_FALSE(engine::Find<Zorvan3D_RevivePopup>() || engine::Find<Zorvan3D_ResultPopup>());
    EXPECT_TRUE(mWorld->SceneStage().FindChild("Hud/Skip")->IsActiveInHierarchy());
}

// A tutorial offers no skip, so a fallen hero could never reach its open gate: there the fall is a fall even when
// the last enemy falls with him, and the player is offered his revive or shown the defeat.
TEST_F(HeroTest, AHeroWhoFallsAsATutorialIsWonIsNotLeftLyingThere) {
    AuthorYard("TutorialYard", "children: {Tutorial: tutorial/hints}");
    StartManagers();
    Zorvan3D_TutorialManager::Instance->SetCompletedForTutorial(TutorialKind::Attack);  // a defeat would restart it
    for (const int revives : {1, 0}) {
        Arrive("TutorialYard");
        ASSERT_TRUE(Hub().IsSceneOfTutorial());
        Game().SetRemainningOfTimesToRevive(revives);
        Hit(5000);
        Hub().UpdateMatchResult(MatchResult::Win);
        RunSeconds(3.5f);
        const bool isOffered = engine::Find<Zorvan3D_RevivePopup>() || engine::Find<Zorvan3D_ResultPopup>();
        EXPECT_TRUE(isOffered) << revives << " revives";
        // With a revive left the victory stands while the offer is open; without one the defeat
        // takes its place.
        EXPECT_EQ(Hub().MatchResult(), revives > 0 ? MatchResult::Win : MatchResult::Lose) << revives << " revives";
    }
}

TEST_F(HeroTest, ALaterAreaCarriesHealthWithinItsLimitsAndTheWeaponInHand) {
    Pack(FIRST, WeaponKind::Pistol);
    Pack(THIRD, WeaponKind::SMG);
    Arrive();
    Hub().ChangeUsingWeapon(THIRD);

    Zorvan3D_SceneInfo position;
    position.SetCurrentArea(1);
    Game().SetPlayingNormalSceneInfo(position);
    // A hero carried over with no health arrives with 1, not dead.
    Game().SetRemainingHeroHP(0);
    Game().SetRemainingShield(30);
    Game().SetRemainningOfTimesToRevive(1);
    Arrive();
    EXPECT_EQ(mHero->CurrentHealth(), 1);
    EXPECT_EQ(mHero->BonusShield(), 30);
    EXPECT_EQ(Game().RemainningOfTimesToRevive(), 1);
    EXPECT_TRUE(IsHolding(THIRD));

    // This hero has an ability that adds to its health in every area.
    Saved().UpdateOwnershipStatusForHero("hero_id_2", COMPARE);
    Saved().UpdateUsingHero("hero_id_2");
    // The carried health already includes what the ability adds, so arriving must not add it again
    // and pass the maximum.
    Game().SetRemainingHeroHP(1495);
    Arrive();
    EXPECT_EQ(mHero->CurrentHealth(), 1495);
    EXPECT_EQ(mHero->MaxHealth(), 1495);
}

TEST_F(HeroTest, OnlyTheFirstWeaponOfAnAreaGivesItsImmediateBonuses) {
    Wear(GearKind::Body, GEAR_SHIELD);
    Pack(FIRST, WeaponKind::Pistol, WEAPON_SPEED);
    Pack(SECOND, WeaponKind::Pistol, WEAPON_SHIELD);
    Arrive();
    Hub().ChangeUsingWeapon(SECOND);
    Hub().ChangeUsingWeapon(FIRST);
    // The speed of the first weapon is given once, 28 * 0.04 = 1.12, though it is taken in hand
    // twice. The second weapon's shield of 60 is not given at all, which leaves the gear's 50.
    EXPECT_FLOAT_EQ(mHero->BonusMaxSpeed(), 28.f * 0.04f);
    EXPECT_EQ(mHero->BonusShield(), 50);
    EXPECT_EQ(mHero->BeganShield(), 50);
}

TEST_F(HeroTest, GearsAnswerAHit) {
    Wear(GearKind::Head, GEAR_MELEE_GUARD);
    Wear(GearKind::Gadget, GEAR_SPEED_WHEN_HIT);
    Arrive();
    Hit(100, {}, true);
    Hit(100);
    EXPECT_EQ(mHero->MaxHealth() - mHero->CurrentHealth(), 92 + 100);
    // The gear's own figure, whatever the hero's speed; the second hit adds nothing.
    EXPECT_FLOAT_EQ(mHero->BonusMaxSpeed(), 0.1f);
    RunSeconds(3.1f);
    EXPECT_EQ(mHero->BonusMaxSpeed(), 0.f);
}

// The bar shows a timed shield as it comes and as it goes, without waiting for a hit; a second rush while one runs
// shows again, though it adds nothing.
TEST_F(HeroTest, TimedShieldAndSpeedShowAsTheyComeAndGo) {
    using enum ConditionToAffectForAbility;
    Pack(FIRST, WeaponKind::Pistol);
    Arrive();
    const auto weapon = mHero->GetUsingWeapon();
    const auto shield = mHero->Object().FindChild("HealthBar")->FindChild("Shield")->GetComponent<engine::Image>();
    ASSERT_EQ(shield->FillAmount(), 0.f);
    mHero->StartRoutine(
        weapon->ChangeBonusValueForAPeriodOfTime_BonusHeroShield(3.f, 0.2f * mHero->MaxHealth(), LastBullet));
    RunSeconds(1.f);
    EXPECT_NEAR(shield->FillAmount(), 0.2f, 0.001f);
    // Makes 3.8 s in all, past the shield's three seconds, with no hit in between to refresh the
    // bar.
    RunSeconds(2.8f);
    EXPECT_EQ(shield->FillAmount(), 0.f);

    const auto children = mHero->Object().Children().size();
    mHero->StartRoutine(weapon->ChangeBonusValueForAPeriodOfTime_BonusHeroSpeed(3.f, 5.f, BeHit));
    RunSeconds(1.f);
    mHero->StartRoutine(weapon->ChangeBonusValueForAPeriodOfTime_BonusHeroSpeed(3.f, 5.f, BeHit));
    // Each rush adds a child of its own to the hero, but the speed stays at 5 and does not become
    // 10.
    EXPECT_EQ(mHero->Object().Children().size(), children + 2);
    EXPECT_EQ(mHero->BonusMaxSpeed(), 5.f);
}

}  // namespace
}  // namespace Zorvan3D
