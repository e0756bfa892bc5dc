/*
 * Checks when the hero fires, which weapon he holds and what is stored of his loadout. Firing is
 * seen through ammunition: a test notes the rounds left, lets time run and looks for fewer.
 * Switching, cooldowns and counts are seen through the hub's events, and a listener is added only
 * when earlier events no longer matter, since the recorded lists are compared whole. Nothing fires
 * until the fight has been started.
 */
#include "engine/ui/graphic.h"
#include "support/hero_test.h"

namespace Zorvan3D {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HeroTest, ItFiresOnlyOnceTheFightHasBegunAndWhileItStandsFreeToDoSo) {
    Pack(SECOND, WeaponKind::SMG);
    Pack(FOURTH, WeaponKind::Pistol);
    Arrive();
    ASSERT_TRUE(IsHolding(SECOND));
    // Counts the rounds the submachine gun loses while `play` runs, so zero means that no shot was
    // fired.
    const auto spentBy = [&](const std::function<void()>& play) {
        const int before = In(SECOND)->RemainingAMMO();
        play();
        return before - In(SECOND)->RemainingAMMO();
    };
    EXPECT_EQ(spentBy([&] { RunSeconds(0.5f); }), 0);

    StartFight();
    EXPECT_EQ(spentBy([&] { Steer({0.f, 1.f}, 0.3f, 0.3f); }), 0);
    EXPECT_EQ(mHero->CurrentState(), State::Walk);
    EXPECT_EQ(spentBy([&] { Steer({1.f, 0.f}, 0.8f, 0.3f); }), 0);
    EXPECT_EQ(mHero->CurrentState(), State::Running);
    EXPECT_FALSE(mHero->GetLockedEnemyTarget());

    EXPECT_GT(spentBy([&] { Steer({}, 0.f, 0.7f); }), 2);
    EXPECT_EQ(mHero->GetLockedEnemyTarget(), mDummy);
    EXPECT_LT(mDummy->GetRemainingHealthRatio(), 1.f);

    mHero->SetLockingForAttackStateOfWeapon(SECOND, true);
    // One round is allowed, for a shot that was already on its way when the lock came.
    EXPECT_LE(spentBy([&] { RunSeconds(0.7f); }), 1);
    mHero->SetLockingForAttackStateOfWeapon(SECOND, false);
    Hit(1, {{AdverseEffectKind::Stun, 0.7f}});
    // Stays within the stun of 0.7 s; the next stretch begins with its last tenth and still has
    // time for more than two shots.
    EXPECT_LE(spentBy([&] { RunSeconds(0.6f); }), 1);
    EXPECT_GT(spentBy([&] { RunSeconds(0.7f); }), 2);
}

TEST_F(HeroTest, ARifleFiresInWavesAndASniperRifleAimsFirst) {
    Pack(FIRST, WeaponKind::AR);
    Pack(SECOND, WeaponKind::Snip);
    Arrive();
    StartFight();
    const auto waitForShot = [&] {
        const auto weapon = mHero->GetUsingWeapon();
        // The count is taken as the wait begins and from the weapon then in hand, so the same
        // helper serves both rifles.
        return RunUntil([&, before = weapon->RemainingAMMO()] { return weapon->RemainingAMMO() < before; });
    };
    waitForShot();
    // A wave is three shots. The first was spent above because it has no shot before it to measure
    // from, so these are the waits for shots two to five, and only the fourth opens a new wave.
    for (const bool isNewWave : {false, false, true, false}) {
        const float wait = waitForShot();
        EXPECT_GE(wait, In(FIRST)->TotalWaitDurationsForNextShot());
        EXPECT_EQ(wait > In(FIRST)->WaitDurationsForNextShotWave(), isNewWave);
    }

    // Between two waves, and again after a move.
    waitForShot();
    // The sixth shot has just ended the second wave, so the change falls into the pause before the
    // third. The sniper rifle must still aim for its full time.
    RunSeconds(0.25f);
    Hub().ChangeUsingWeapon(SECOND);
    EXPECT_GE(waitForShot(), In(SECOND)->AIMDurations());
    Steer({1.f, 0.f}, 0.5f, 1.3f);
    // Stops him without letting time pass, so that the wait below holds the whole of the new aim.
    Hub().ChangeHeroSpeed(0.f);
    EXPECT_GE(waitForShot(), In(SECOND)->AIMDurations());
}

TEST_F(HeroTest, AnEmptyWeaponGivesWayToTheNextAndTheFirstToReloadIsTaken) {
    Pack(FIRST, WeaponKind::Snip);
    Pack(THIRD, WeaponKind::SMG);
    Arrive();
    Hub().ChangeUsingWeapon(THIRD);
    std::vector<Slot> taken;
    Hub().OnShowAnimationForLoadoutButtonWhenChangeUsingWeapon.Add(mHero, [&](Slot slot) { taken.push_back(slot); });
    StartFight();

    RunUntil([&] { return IsHolding(FIRST); });
    EXPECT_EQ(In(THIRD)->RemainingAMMO(), 0);
    EXPECT_FALSE(In(THIRD)->HasShowingThisGun());
    // Asking for the empty weapon changes nothing, and neither does its reload while the other is
    // in hand: the list below holds the one switch to FIRST.
    Hub().ChangeUsingWeapon(THIRD);
    RunUntil([&] { return In(THIRD)->IsReadyToFire(); });
    EXPECT_THAT(taken, ElementsAre(FIRST));

    Hub().ChangeUsingWeapon(THIRD);
    RunFrames(10);
    Hub().ControlHoldLoadoutButton(THIRD, true);
    RunUntil([&] { return In(THIRD)->IsWaitingForCooldownState(); });
    Hub().ChangeUsingWeapon(FIRST);
    // Now both weapons are waiting, so the one that reloads first must be taken although it is not
    // the one in hand.
    In(FIRST)->SetIsWaitingForCooldownState(true);
    In(THIRD)->ReloadAMMO();
    EXPECT_TRUE(IsHolding(THIRD));
}

TEST_F(HeroTest, WithNothingLoadedItWaitsAndThenFiresAgain) {
    Pack(FIRST, WeaponKind::SMG);
    Arrive();
    int cooldownSymbols = 0;
    Hub().OnShowCooldownSymbol.Add(mHero, [&](Slot, float) { ++cooldownSymbols; });
    StartFight();
    RunUntil([&] { return cooldownSymbols > 0; });
    RunFrames(10);
    // One symbol ended the wait above and ten frames followed, one symbol to each.
    EXPECT_EQ(cooldownSymbols, 11) << "the handling, with its rolls, comes again at each step";
    EXPECT_EQ(mHero->CurrentState(), State::Idle);
    // Two rounds short of full can only be reached from empty by a reload followed by fresh shots.
    RunUntil([&] { return In(FIRST)->RemainingAMMO() == In(FIRST)->TotalAMMO() - 2; });
}

TEST_F(HeroTest, LettingGoOfAButtonEndsItsHoldAndShowsItsOwnCounts) {
    Pack(FIRST, WeaponKind::SMG);
    Pack(SECOND, WeaponKind::Pistol);
    Arrive();
    StartFight();
    RunUntil([&] { return In(FIRST)->RemainingAMMO() == 1; });
    Hub().ControlHoldLoadoutButton(FIRST, true);
    RunUntil([&] { return IsHolding(SECOND); });
    ASSERT_TRUE(In(FIRST)->IsWaitingForCooldownState());

    std::vector<std::tuple<Slot, int, bool>> shown;
    Hub().OnUpdateRemainingAMMO.Add(
        mHero, [&](Slot slot, int left, int, bool isInUse, bool) { shown.emplace_back(slot, left, isInUse); });
    // The counts shown must be those of the released button, 0 rounds and not in use, and not
    // those of the pistol now in hand.
    Hub().ControlHoldLoadoutButton(FIRST, false);
    EXPECT_FALSE(In(FIRST)->IsHoldingToReloadBullet());
    EXPECT_THAT(shown, ElementsAre(std::tuple(FIRST, 0, false)));
}

TEST_F(HeroTest, PickedUpAndBoughtWeaponsAreStoredButATrialIsNot) {
    const std::string pistol = Pack(FIRST, WeaponKind::Pistol);
    Arrive();
    const auto stored = [](WeaponBackpackSlot slot) { return Saved().GetIDOfUsingWeaponForBackpackSlot(slot, 0); };

    const std::string found = NewWeapon(1, WeaponKind::Shotgun);
    // He already carries this pistol, so it must not take a second slot: the shotgun picked up
    // next lands in SECOND, and THIRD stays empty.
    mHero->StartRoutine(mHero->CheckForPickupNewWeapon(pistol, false));
    mHero->StartRoutine(mHero->CheckForPickupNewWeapon(found, false));
    RunFrames(2);
    EXPECT_TRUE(IsHolding(SECOND));
    EXPECT_FALSE(In(THIRD));
    EXPECT_EQ(stored(WeaponBackpackSlot::Slot_1), found);

    const auto displaced = In(FIRST);
    Hub().SetupTrialWeapon(FIRST, NewWeapon(5, WeaponKind::AR));
    EXPECT_TRUE(IsHolding(FIRST));
    EXPECT_FALSE(displaced->HasShowingThisGun());
    // The trial is in hand but the save still names the pistol, so the trial is not kept as his
    // own.
    EXPECT_EQ(stored(WeaponBackpackSlot::Slot_0), pistol);

    const auto trial = In(FIRST);
    mHero->ReplaceUsingWeapon(FIRST, "not-an-owned-weapon");
    // Gives a wrongly removed trial time to vanish before the checks. In the same way the frame
    // after the purchase lets the replaced trial go.
    RunFrames();
    ASSERT_TRUE(trial);
    EXPECT_EQ(In(FIRST), trial);
    EXPECT_EQ(mHero->GetUsingWeapon(), trial);
    EXPECT_EQ(stored(WeaponBackpackSlot::Slot_0), pistol);

    const std::string bought = NewWeapon(5, WeaponKind::AR);
    mHero->ReplaceUsingWeapon(FIRST, bought);
    RunFrames();
    EXPECT_FALSE(trial);
    EXPECT_EQ(mHero->GetUsingWeapon()->WeaponID(), bought);
    EXPECT_EQ(stored(WeaponBackpackSlot::Slot_0), bought);
}

// The empty weapon in hand leaves its button to the trial, which is loaded: no cooldown is painted over it.
TEST_F(HeroTest, ATrialOverTheEmptyWeaponInHandShowsNoCooldownOnItsButton) {
    Pack(FIRST, WeaponKind::SMG);
    Arrive();
    StartFight();
    RunUntil([&] { return In(FIRST)->IsWaitingForCooldownState(); });
    ASSERT_EQ(mHero->GetUsingWeapon(), In(FIRST));

    std::vector<Slot> cooling;
    // Added only now, as the empty weapon has been announcing its own cooldown before this.
    Hub().OnShowCooldownSymbol.Add(mHero, [&](Slot slot, float) { cooling.push_back(slot); });
    Hub().SetupTrialWeapon(FIRST, NewWeapon(5, WeaponKind::AR));
    EXPECT_TRUE(IsHolding(FIRST));
    EXPECT_THAT(cooling, IsEmpty());
}

TEST_F(HeroTest, ACorpseIsNoEnemyInRange) {
    Arrive();
    EXPECT_EQ(mHero->GetAmountEnemiesInARange(45.f), 0);
    // The dummy stands between 45 and 55 units away, so the same radius must count it alive and
    // leave it out dead.
    EXPECT_EQ(mHero->GetAmountEnemiesInARange(55.f), 1);
    Zorvan3D_DamageInfo hit;
    hit.mImmediateDamage = 1'000'000;
    mDummy->BeingAttacked(hit);
    EXPECT_EQ(mHero->GetAmountEnemiesInARange(55.f), 0);
}

// A boss twice the hero's height, or the wall at the near edge of an area, stands between him and the camera: his
// health and its amount must still be read through it.
TEST_F(HeroTest, ItsHealthBarShowsThroughWhateverStandsBeforeIt) {
    Arrive();
    const auto graphics = mHero->Object().FindChild("HealthBar")->GetComponentsInChildren<engine::Graphic>();
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(graphics.size(), 4u);
    for (const auto& graphic : graphics) {
        EXPECT_EQ(graphic->GetDepthTest(), engine::DepthTest::Always) << graphic->Object().Name();
    }
}

}  // namespace
}  // namespace Zorvan3D
