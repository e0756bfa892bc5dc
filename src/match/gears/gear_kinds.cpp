#include "match/gears/gear_kinds.h"

#include "core/config/allowance.h"
#include "core/utils/units.h"
#include "enemies/loot/pooled_pickups.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

int ShareOf(int whole, float ratio) {
    return engine::ToInt(ratio * static_cast<float>(whole));
}

}  // namespace

void Zorvan3D_HeadGear::SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) {
    const HeadAttributes& head = Model().GetHeadAttributes();
    mBonusHPRatio = AfterAllowance(head.BonusHPRatio(), rolls.allowanceParam_0);
    mHPRegenRatioForNewArea = AfterAllowance(head.HPRegenRatioForNewArea(), rolls.allowanceParam_1);
    mBonusRatioForHPLootItem = AfterAllowance(head.BonusRatioForHPItem(), rolls.allowanceParam_2);
}

void Zorvan3D_HeadGear::DoAffectToHero(Zorvan3D_BaseHero& hero) const {
    hero.BonusMaxHP(ShareOf(hero.MaxHealth(), mBonusHPRatio));
    hero.SetBonusHPForHPLootItem(ShareOf(Zorvan3D_HPLootItem::HEALTH, mBonusRatioForHPLootItem));
    hero.IncreaseHealth(ShareOf(hero.MaxHealth(), mHPRegenRatioForNewArea));
}

void Zorvan3D_BodyGear::SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) {
    const BodyAttributes& body = Model().GetBodyAttributes();
    mDamageResistance = AfterAllowance(body.DamageResistance(), rolls.allowanceParam_0);
    mMeleDamageResistance = AfterAllowance(body.MeleDamageResistance(), rolls.allowanceParam_1);
    mRangeDamageResistance = AfterAllowance(body.RangeDamageResistance(), rolls.allowanceParam_2);
}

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
    for (const auto& [slot, weapon] : hero.DicWeaponsInCurrentLayout()) {
        const int bonus =
            weapon->ShareOfDamage(mBonusDamageRatio) + weapon->ShareOfDamage(BonusRatioFor(weapon->WeaponKind()));
        weapon->SetBonusDamageForImmediateDamage(weapon->BonusDamageForImmediateDamage() + bonus);
    }
}

float Zorvan3D_WristGear::BonusRatioFor(WeaponKind weaponKind) const {
    if (weaponKind == WeaponKind::AR || weaponKind == WeaponKind::SMG) return mBonusARAndSMGDamageRatio;
    return weaponKind == WeaponKind::Snip ? mBonusSnipDamageRatio : 0.f;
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
    mAttackRange = GetRealDistanceFromCellDistance(AfterAllowance(gadget.AttackRange(), rolls.allowanceParam_1));
    mMultiShotsInAWave = gadget.MultiShotsInAWave();
    mWaitDurationsForNextShotWave = gadget.WaitDurationsForNextShotWave();
    mWaitDurationsForNextShot = gadget.WaitDurationsForNextShot();
    mFollowRange = GetRealDistanceFromCellDistance(AfterAllowance(gadget.FollowRange(), rolls.allowanceParam_3));
}

void Zorvan3D_GadgetGear::DoAffectToHero(Zorvan3D_BaseHero& hero) const {
    for (const auto& [slot, weapon] : hero.DicWeaponsInCurrentLayout()) {
        weapon->SetBonusAttackRange(weapon->BonusAttackRange() + weapon->AttackRange() * mBonusAttackRangeRatio);
        weapon->SetReduceValueForRealizedRange(weapon->ReduceValueForRealizedRange() +
                                               weapon->RealizedRange() * mReduceWeaponRealizedRangeRatio);
    }
    hero.SetBonusMagnetRangeForLootItems(hero.BonusMagnetRangeForLootItems() +
                                         mBonusMagnetRangeRatio * Zorvan3D_BaseLootItem::MAGNET_RANGE);
}

}  // namespace Zorvan3D::inline Entity
