/*
 * Turns the configured numbers of each kind of gear into rolled ones, and then into changes on the
 * hero and on the weapons in its loadout. The set-up methods must run first: they fill the ratios
 * that DoAffectToHero reads, and until then a ratio is 0 and adds nothing. Most effects are added
 * to the bonus already there, so several gears sum up, and applying the same gear twice would
 * count it twice. Weapons are reached through the loadout as it stands at that moment, so one that
 * joins later gets nothing from here.
 */
#include "match/gears/gear_kinds.h"

#include "core/config/allowance.h"
#include "core/utils/units.h"
#include "enemies/loot/pooled_pickups.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

// Scales in float and converts at the end, since health is counted in whole points: a ratio of
// 0.25 of 400 gives 100.
int ShareOf(int whole, float ratio) {
    return engine::ToInt(ratio * static_cast<float>(whole));
}

// Reads the present bonus and writes back the sum, so calls for the same weapon build on each
// other instead of replacing one another.
void BonusDamage(Zorvan3D_BaseWeapon& weapon, float ratio) {
    weapon.SetBonusDamageForImmediateDamage(weapon.BonusDamageForImmediateDamage() + weapon.ShareOfDamage(ratio));
}

void BonusDamageForListUsingWeapons(const Zorvan3D_BaseHero& hero, float ratio) {
    for (const auto& [slot, weapon] : hero.DicWeaponsInCurrentLayout()) BonusDamage(*weapon, ratio);
}

void BonusDamageForListUsingWeaponsBasedOnWeaponKind(const Zorvan3D_BaseHero& hero, WeaponKind kind, float ratio) {
    for (const auto& [slot, weapon] : hero.DicWeaponsInCurrentLayout()) {
        if (weapon->WeaponKind() == kind) BonusDamage(*weapon, ratio);
    }
}

// The ratio is taken of each weapon's own range, so a long-range weapon gains more distance than a
// short one from the same gear.
void BonusAttackRangeForListUsingWeapons(const Zorvan3D_BaseHero& hero, float ratio) {
    for (const auto& [slot, weapon] : hero.DicWeaponsInCurrentLayout()) {
        weapon->SetBonusAttackRange(weapon->BonusAttackRange() + weapon->AttackRange() * ratio);
    }
}

// What grows here is the amount to take off, not the range itself, so a positive ratio makes the
// weapon heard less far.
void ReduceRealizedRangeForListUsingWeapons(const Zorvan3D_BaseHero& hero, float ratio) {
    for (const auto& [slot, weapon] : hero.DicWeaponsInCurrentLayout()) {
        weapon->SetReduceValueForRealizedRange(weapon->ReduceValueForRealizedRange() + weapon->RealizedRange() * ratio);
    }
}

// The share is of the fixed pickup range, not of the range with bonuses, so two gears of 0.25 add
// half of MAGNET_RANGE and do not compound.
void BonusMagnetRangeOfHero(Zorvan3D_BaseHero& hero, float ratio) {
    const float bonus = ratio * Zorvan3D_BaseLootItem::MAGNET_RANGE;
    hero.SetBonusMagnetRangeForLootItems(hero.BonusMagnetRangeForLootItems() + bonus);
}

}  // namespace

// Rolls are matched to attributes by position: parameter 0 belongs to the first ratio, 1 to the
// second and 2 to the third. Reordering one side alone would give an attribute another one's roll.
void Zorvan3D_HeadGear::SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) {
    const HeadAttributes& head = Model().GetHeadAttributes();
    mBonusHPRatio = AfterAllowance(head.BonusHPRatio(), rolls.allowanceParam_0);
    mHPRegenRatioForNewArea = AfterAllowance(head.HPRegenRatioForNewArea(), rolls.allowanceParam_1);
    mBonusRatioForHPLootItem = AfterAllowance(head.BonusRatioForHPItem(), rolls.allowanceParam_2);
}

void Zorvan3D_HeadGear::DoAffectToHero(Zorvan3D_BaseHero& hero) const {
    // The maximum goes up first because the healing below is a share of it. With a maximum of 400,
    // a bonus of 0.25 makes it 500, and healing of 0.25 then gives 125 instead of 100.
    hero.BonusMaxHP(ShareOf(hero.MaxHealth(), mBonusHPRatio));
    // This one is set, not added, so the last writer decides what a health pickup gives on top.
    hero.SetBonusHPForHPLootItem(ShareOf(Zorvan3D_HPLootItem::HEALTH, mBonusRatioForHPLootItem));
    hero.IncreaseHealth(ShareOf(hero.MaxHealth(), mHPRegenRatioForNewArea));
}

void Zorvan3D_BodyGear::SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) {
    const BodyAttributes& body = Model().GetBodyAttributes();
    mDamageResistance = AfterAllowance(body.DamageResistance(), rolls.allowanceParam_0);
    mMeleDamageResistance = AfterAllowance(body.MeleDamageResistance(), rolls.allowanceParam_1);
    mRangeDamageResistance = AfterAllowance(body.RangeDamageResistance(), rolls.allowanceParam_2);
}

// Resistances are fractions and simply sum: 0.1 already there and 0.05 from this gear make 0.15.
// The general share and the two by kind of enemy stay in separate totals.
void Zorvan3D_BodyGear::DoAffectToHero(Zorvan3D_BaseHero& hero) const {
    hero.SetDamageResistance(hero.DamageResistance() + mDamageResistance);
    hero.SetDamageResistanceCausedByMeleeEnemy(hero.DamageResistanceCausedByMeleeEnemy() + mMeleDamageResistance);
    hero.SetDamageResistanceCausedByRangeEnemy(hero.DamageResistanceCausedByRangeEnemy() + mRangeDamageResistance);
}

void Zorvan3D_WristGear::SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) {
    const WristAttributes& wrist = Model().GetWristAttributes();
    mBonusDamageRatio = AfterAllowance(wrist.BonusDamage(), rolls.allowanceParam_0);
    mBonusARAndSMGDamageRatio = AfterAllowance(wrist.BonusARAndSMGDamage(), rolls.allowanceParam_1);
    mBonusSnipDamageRatio = AfterAllowance(wrist.BonusSnipDamage(), rolls.allowanceParam_2);
}

void Zorvan3D_WristGear::DoAffectToHero(Zorvan3D_BaseHero& hero) const {
    BonusDamageForListUsingWeapons(hero, mBonusDamageRatio);
    // The share for a kind comes on top of the general one, so an AR weapon goes through
    // BonusDamage twice and a weapon of a kind not named here once. AR and SMG use the same ratio,
    // but need a call each because the helper matches a single kind.
    BonusDamageForListUsingWeaponsBasedOnWeaponKind(hero, WeaponKind::AR, mBonusARAndSMGDamageRatio);
    BonusDamageForListUsingWeaponsBasedOnWeaponKind(hero, WeaponKind::SMG, mBonusARAndSMGDamageRatio);
    BonusDamageForListUsingWeaponsBasedOnWeaponKind(hero, WeaponKind::Snip, mBonusSnipDamageRatio);
}

void Zorvan3D_GadgetGear::SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) {
    const GadgetAttributes& gadget = Model().GetGadgetAttributes();
    mBonusAttackRangeRatio = AfterAllowance(gadget.BonusAttackRange(), rolls.allowanceParam_0);
    mReduceWeaponRealizedRangeRatio = AfterAllowance(gadget.ReduceWeaponRealizedRange(), rolls.allowanceParam_1);
    mBonusMagnetRangeRatio = AfterAllowance(gadget.BonusMagnetRange(), rolls.allowanceParam_2);
}

void Zorvan3D_GadgetGear::SetupSpecialAttributes(const AllowanceOfGearSpecialAttributes& rolls) {
    using Zorvan3D_GameUtils::GetRealDistanceFromCellDistance;
    const GadgetAttributes& gadget = Model().GetGadgetAttributes();
    mDamage = AfterAllowance(gadget.Damage(), rolls.allowanceParam_0);
    // The roll is applied while the distance is still in cells, as configured, and only the result
    // is converted to world units.
    mAttackRange = GetRealDistanceFromCellDistance(AfterAllowance(gadget.AttackRange(), rolls.allowanceParam_1));
    mMultiShotsInAWave = gadget.MultiShotsInAWave();
    mWaitDurationsForNextShotWave = gadget.WaitDurationsForNextShotWave();
    mWaitDurationsForNextShot = gadget.WaitDurationsForNextShot();
    // Takes roll 3, not the next in line. The shots in a wave and the two waits above take no roll
    // and are used as configured.
    mFollowRange = GetRealDistanceFromCellDistance(AfterAllowance(gadget.FollowRange(), rolls.allowanceParam_3));
}

// Covers only the weapons and the magnet range. The stats of the drone stay in this object, to be
// read through its accessors.
void Zorvan3D_GadgetGear::DoAffectToHero(Zorvan3D_BaseHero& hero) const {
    BonusAttackRangeForListUsingWeapons(hero, mBonusAttackRangeRatio);
    ReduceRealizedRangeForListUsingWeapons(hero, mReduceWeaponRealizedRangeRatio);
    BonusMagnetRangeOfHero(hero, mBonusMagnetRangeRatio);
}

}  // namespace Zorvan3D::inline Entity
