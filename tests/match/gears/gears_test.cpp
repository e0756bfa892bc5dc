/*
 * Checks what a gear does for the hero who puts it on, and how the drone of a worn gadget shoots
 * and fetches. The tests of figures read the hero or his weapons first, set up a gear on him and
 * compare the difference. The drone tests wear the gadget before arriving, since the drone is
 * looked up in the scene afterwards, and then let time run and watch hits and distances.
 */
#include <map>
#include <utility>

#include "enemies/loot/base_loot_item.h"
#include "match/gears/gadget_show_on_gameplay.h"
#include "match/gears/gear_kinds.h"
#include "support/range_test.h"

namespace Zorvan3D {
namespace {

class GearTest : public RangeTest {
protected:
    static constexpr int HEALING_ON_A_KILL = 20;  // a bonus that stays out of the way

    // A five-star gear whose first parameter was rolled at half.
    template <class Gear>
    Gear PutOn(GearKind kind) {
        const std::string id = NewGear(5, kind);
        // Both rolls have to be in the save before the gear is set up, as the halved figures
        // expected by the tests rest on them.
        Saved().UpdateAllowanceOfGearAttributes(id, {.allowanceParam_0 = 0.5f});
        Saved().UpdateAllowanceOfGearSpecialAttributes(id, {.allowanceParam_0 = 0.5f});
        Gear gear;
        gear.SetupGear(Gears().GetGearInfo(id), mHero);
        return gear;
    }

    // An unarmed hero with a one-star drone at its side, and the dummy out of its range.
    void ArriveWithDrone() {
        Wear(GearKind::Gadget, HEALING_ON_A_KILL);
        Arrive();
        mDummy->Object().Move({-45.f, 0.f, 10.f});
        mDrone = engine::Find<Zorvan3D_GadgetShowOnGameplay>();
        mDrone->Object().SetPosition(HeroSpot() + engine::Vector3(40.f, 20.f, 0.f));
        RunSeconds(2.f);
    }

    // Measures along the ground only, so the drone's height does not count. It needs mDrone, which
    // ArriveWithDrone sets.
    float DroneFrom(engine::Vector3 point) const {
        return engine::Length(engine::WithY(mDrone->Object().Position() - point, 0.f));
    }

    engine::Ref<Zorvan3D_GadgetShowOnGameplay> mDrone;
};

TEST_F(GearTest, HeadAndBodyGearsRaiseTheHeroByTheirRolledValues) {
    Arrive();
    // The hit opens a gap below the maximum, so that the healing that comes with the head gear has
    // room to show.
    Hit(8000);
    const int maximum = mHero->MaxHealth();
    const int health = mHero->CurrentHealth();
    PutOn<Zorvan3D_HeadGear>(GearKind::Head);
    const int raise = mHero->MaxHealth() - maximum;
    EXPECT_NEAR(raise, maximum * 0.175, 1);
    // The healing is 0.16 of the maximum as already raised, and comes on top of the raise itself.
    EXPECT_NEAR(mHero->CurrentHealth(), health + raise + mHero->MaxHealth() * 0.16, 1);
    EXPECT_EQ(mHero->BonusHPForHPLootItem(), 180);

    const auto body = PutOn<Zorvan3D_BodyGear>(GearKind::Body).GearInfo().GearConfigurations()->GetBodyAttributes();
    // The roll of 0.5 halves this resistance, while the one against range enemies below counts in
    // full.
    EXPECT_FLOAT_EQ(mHero->DamageResistance(), body.DamageResistance() / 2.f);
    EXPECT_FLOAT_EQ(mHero->DamageResistanceCausedByRangeEnemy(), body.RangeDamageResistance());
}

TEST_F(GearTest, WristAndGadgetGearsRaiseEachWeaponByItsKind) {
    Pack(FIRST, WeaponKind::Pistol);
    Pack(SECOND, WeaponKind::AR);
    Pack(THIRD, WeaponKind::Snip);
    Arrive();
    std::map<Slot, int> before;
    for (const Slot slot : {FIRST, SECOND, THIRD}) before[slot] = In(slot)->TotalImmediateDamage();
    const auto wrist = PutOn<Zorvan3D_WristGear>(GearKind::Wrist).GearInfo().GearConfigurations()->GetWristAttributes();
    // The pistol has no bonus of its own kind, so it shows the general one alone, halved by the
    // roll.
    for (const auto& [slot, ofKind] : {std::pair(FIRST, 0.f), std::pair(SECOND, wrist.BonusARAndSMGDamage()),
                                       std::pair(THIRD, wrist.BonusSnipDamage())}) {
        EXPECT_EQ(In(slot)->TotalImmediateDamage() - before[slot],
                  In(slot)->ShareOfDamage(wrist.BonusDamage() / 2.f) + In(slot)->ShareOfDamage(ofKind));
    }

    const auto gadget = PutOn<Zorvan3D_GadgetGear>(GearKind::Gadget);
    EXPECT_FLOAT_EQ(In(SECOND)->TotalAttackRange(), In(SECOND)->AttackRange() * 1.055f);
    EXPECT_FLOAT_EQ(In(SECOND)->TotalRealizedRange(), In(SECOND)->RealizedRange() * 0.64f);
    EXPECT_FLOAT_EQ(mHero->BonusMagnetRangeForLootItems(), 26.25f);
    EXPECT_FLOAT_EQ(gadget.Damage(), 47.5f);
    EXPECT_FLOAT_EQ(gadget.AttackRange(), 70.f);
}

// A record that names no gear, or a lookup without the save to hold its rarity, is no gear at all.
TEST_F(GearTest, AGearWithoutItsRecordOrItsSaveIsWorthNothing) {
    constexpr auto HEALING = GearAbilityType::Healing;
    constexpr auto ON_A_KILL = GearConditionToAffectForAbility::KilledAnyEnemy;
    Wear(GearKind::Head, HEALING_ON_A_KILL);
    Arrive();
    const int maximum = mHero->MaxHealth();
    Zorvan3D_HeadGear lost;
    for (const Zorvan3D_GearInfo& info : {Zorvan3D_GearInfo(), Zorvan3D_GearInfo("lost", nullptr)}) {
        EXPECT_NO_THROW(lost.SetupGear(info, mHero));
    }
    EXPECT_EQ(mHero->MaxHealth(), maximum);
    EXPECT_EQ(lost.GetBonusValue(HEALING, ON_A_KILL), 0.f);

    const auto& worn = *mHero->CollectionsForUsingGears().front();
    ASSERT_GT(worn.GetBonusValue(HEALING, ON_A_KILL), 0.f);
    // The bonus was above zero a moment ago, so the zeros below come from the missing save. These
    // checks are EXPECTs, which do not leave the test when they fail, so the instance is put back
    // either way.
    const auto save = std::exchange(Zorvan3D_SaveAndLoadDataManager::Instance, nullptr);
    EXPECT_NO_THROW(EXPECT_EQ(worn.GetBonusValue(HEALING, ON_A_KILL), 0.f));
    EXPECT_NO_THROW(EXPECT_EQ(worn.GetAffectValue(HEALING, ON_A_KILL), 0.f));
    Zorvan3D_SaveAndLoadDataManager::Instance = save;
}

TEST_F(GearTest, ADroneShootsInWavesOnceTheMatchHasBegunAndNotFromATent) {
    ArriveWithDrone();
    mDummy->Object().SetPosition(HeroSpot() + engine::Vector3(20.f, 0.f, 35.f));
    EXPECT_EQ(CountHits(1.f).dummy, 0);
    StartFight();
    EXPECT_EQ(CountHits(1.5f).dummy, 2);
    EXPECT_EQ(CountHits(1.5f).dummy, 2);
    // The dummy stays where it was being hit, and two seconds are longer than the span that
    // brought two hits before, so only the hiding explains the zero.
    mHero->SetIsInvisibling(true);
    EXPECT_EQ(CountHits(2.f).dummy, 0);
}

TEST_F(GearTest, ADroneFetchesTheLastPickupTooAndComesBack) {
    ArriveWithDrone();
    const engine::Vector3 spot = HeroSpot() + engine::Vector3(45.f, 0.f, 55.f);
    const auto coin = Place<Zorvan3D_BaseLootItem>("pickups/coin", spot);
    coin->SpawnItem(spot + engine::UP * 10.f);
    RunUntil([&] { return !coin->Object().IsActive(); });
    // The coin lay about 71 units from the hero, so a drone this near to the spot went out for it.
    EXPECT_LT(DroneFrom(spot), 30.f);
    RunUntil([&] { return DroneFrom(HeroSpot()) < 22.f; });
}

}  // namespace
}  // namespace Zorvan3D
