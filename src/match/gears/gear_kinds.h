#pragma once

#include "match/gears/gear_base.h"

namespace Zorvan3D::inline Entity {

// Raises the hero's health, heals on entering each area, and makes health pickups worth more.
class Zorvan3D_HeadGear : public Zorvan3D_GearBase {
    void SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) override;
    void DoAffectToHero(Zorvan3D_BaseHero& hero) const override;

    float mBonusHPRatio = 0.f;
    float mHPRegenRatioForNewArea = 0.f;
    float mBonusRatioForHPLootItem = 0.f;
};

// Takes a share off every hit, and another off blows or off shots.
class Zorvan3D_BodyGear : public Zorvan3D_GearBase {
    void SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) override;
    void DoAffectToHero(Zorvan3D_BaseHero& hero) const override;

    float mDamageResistance = 0.f;
    float mMeleDamageResistance = 0.f;
    float mRangeDamageResistance = 0.f;
};

// Raises the damage of the weapons with which the hero enters the area.
class Zorvan3D_WristGear : public Zorvan3D_GearBase {
    void SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) override;
    void DoAffectToHero(Zorvan3D_BaseHero& hero) const override;

    float mBonusDamageRatio = 0.f;
    float mBonusARAndSMGDamageRatio = 0.f;
    float mBonusSnipDamageRatio = 0.f;
};

// Makes weapons reach further and sound quieter, draws pickups from further off, and holds the stats of the drone.
class Zorvan3D_GadgetGear : public Zorvan3D_GearBase {
public:
    // Of the drone, in world units and seconds.
    float Damage() const { return mDamage; }
    float AttackRange() const { return mAttackRange; }
    float MultiShotsInAWave() const { return mMultiShotsInAWave; }
    float WaitDurationsForNextShotWave() const { return mWaitDurationsForNextShotWave; }
    float WaitDurationsForNextShot() const { return mWaitDurationsForNextShot; }
    float FollowRange() const { return mFollowRange; }

private:
    void SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) override;
    void SetupSpecialAttributes(const AllowanceOfGearSpecialAttributes& rolls) override;
    void DoAffectToHero(Zorvan3D_BaseHero& hero) const override;

    float mBonusAttackRangeRatio = 0.f;
    float mReduceWeaponRealizedRangeRatio = 0.f;
    float mBonusMagnetRangeRatio = 0.f;

    float mDamage = 0.f;
    float mAttackRange = 0.f;
    float mMultiShotsInAWave = 0.f;
    float mWaitDurationsForNextShotWave = 0.f;
    float mWaitDurationsForNextShot = 0.f;
    float mFollowRange = 0.f;
};

}  // namespace Zorvan3D::inline Entity
