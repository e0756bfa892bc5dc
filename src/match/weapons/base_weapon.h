#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/heroes/hero_ab.h"
#include "core/config/weapons/ability_bonus.h"
#include "core/config/weapons/weapon_info.h"
#include "core/records/damage_info.h"
#include "core/sound/audio_clip_data.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "match/weapons/timed_bonus.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseBullet;
class Zorvan3D_BaseEnemy;
class Zorvan3D_BaseHero;

// One weapon of the hero's loadout, for one area. It holds the stats of the owned weapon that it stands for, with what
// its own bonuses, the hero and the gears add, and it keeps its magazine whether or not it is in hand. The hero
// decides when to fire, and the weapon how. Each topic below has a source of its own.
class Zorvan3D_BaseWeapon : public engine::Component {
public:
    using Condition = ConditionToAffectForAbility;
    using Bullet = engine::Ref<Zorvan3D_BaseBullet>;

    void Describe(engine::Fields& fields) override;

    // What it is, and how it looks.
    const Zorvan3D_WeaponInfo& GetWeaponInfo() const { return mWeaponInfo; }
    const std::string& WeaponID() const { return mWeaponInfo.WeaponID(); }
    Zorvan3D::WeaponKind WeaponKind() const { return mWeaponKind; }
    engine::Ref<engine::ClipOverrides> GetAnimatorControllerForThisWeapon() const;
    // Null for a state in which the weapon stays as it is.
    const WeaponSetupForEachAnimationType* GetWeaponSetupForCurrentAnimation(HeroState state) const;
    const Zorvan3D_AudioClipData& ChangeAudioClip() const { return _changeAudioClip; }
    void ControlShowForThisWeapon(bool isShow);
    bool HasShowingThisGun() const;

    // Stats, in world units and seconds. No total is clamped.

    // Works them all out afresh, and fills the magazine. An invalid record changes nothing.
    void SetupWeapon(const Zorvan3D_WeaponInfo& weaponInfo);
    // Once an area, when the hero has put on all its gears.
    void SetupBonusForAttributesFromGearAB_WhenBeginGameplay();

    int Damage() const { return mBase.mDamage; }
    // Damage bonuses are shares of the base damage, rounded down.
    int ShareOfDamage(float share) const { return engine::ToInt(share * static_cast<float>(Damage())); }
    float AttackRange() const { return mBase.mAttackRange; }
    float RealizedRange() const { return mBase.mRealizedRange; }
    float MovementSpeedOfBullet() const { return mBase.mMovementSpeedOfBullet; }
    int MultiShotsInAWave() const { return mBase.mMultiShotsInAWave; }
    float WaitDurationsForNextShotWave() const { return mBase.mWaitDurationsForNextShotWave; }
    float AIMDurations() const { return mBase.mAIMDurations; }
    float ChanceToInstantReloadRatio() const { return mBonus.mChanceToInstantReloadRatio; }

    int TotalImmediateDamage() const { return Damage() + mBonus.mBonusDamageForImmediateDamage; }
    float TotalCritChange() const { return mBase.mCritChange + mBonus.mBonusCritChange; }
    float TotalCritDamage() const { return mBase.mCritDamage + mBonus.mBonusCritDamage; }
    float TotalForceOfFightOff() const { return mBase.mForceOfFightOff + mBonus.mBonusForceOfFightOff; }
    float TotalAccuracy() const { return mBase.mAccuracy + mBonus.mBonusAccuracy; }
    int TotalAMMO() const { return mBase.mAMMO + mBonus.mBonusAMMO; }
    int TotalMultiBulletsInAShot() const { return mBase.mMultiBulletsInAShot + mBonus.mBonusMultiBulletsInAShot; }
    float TotalBulletAngle() const { return mBase.mBulletAngle - mBonus.mReduceValueForBulletAngle; }
    float TotalWaitDurationsForNextShot() const {
        return mBase.mWaitDurationsForNextShot - mBonus.mReduceValueForWaitDurationsForNextShot;
    }
    float TotalExplosionRadius() const { return mBase.mExplosionRadius + mBonus.mBonusExplosionRadius; }
    float TotalAttackRange() const { return AttackRange() + mBonus.mBonusAttackRange; }
    float TotalCooldown() const { return mBase.mCooldown - mBonus.mReduceValueForCooldown; }
    float TotalChanceToPierceRatio() const { return mBonus.mBonusChanceToPierceRatio; }
    // How far round a struck enemy its teammates take notice. A gadget's reduction counts here: without it the
    // reduction that the gadget writes would change nothing in play.
    float TotalRealizedRange() const { return RealizedRange() - mBonus.mReduceValueForRealizedRange; }

    // What the gears write.
    int BonusDamageForImmediateDamage() const { return mBonus.mBonusDamageForImmediateDamage; }
    void SetBonusDamageForImmediateDamage(int damage) { mBonus.mBonusDamageForImmediateDamage = damage; }
    float BonusAttackRange() const { return mBonus.mBonusAttackRange; }
    void SetBonusAttackRange(float range) { mBonus.mBonusAttackRange = range; }
    float ReduceValueForRealizedRange() const { return mBonus.mReduceValueForRealizedRange; }
    void SetReduceValueForRealizedRange(float range) { mBonus.mReduceValueForRealizedRange = range; }

    // Abilities. Every answer is 0 or empty for one that is not owned, or is not for this kind of weapon.

    // An amount, which grows with the weapon's rank and limit breaks.
    float GetBonusValue(AbilityType abilityType, Condition condition) const;
    // The condition's own number: seconds, a chance or a health fraction.
    float GetAffectValue(AbilityType abilityType, Condition condition) const;
    // Of the abilities that the player chose for the hero.
    float GetBonusValueOfHero(HeroAbilityType abilityType, HeroConditionToAffectForAbility condition) const;
    std::vector<HeroAB> GetAbilitiesOfHero(HeroAbilityType abilityType,
                                           HeroConditionToAffectForAbility condition) const;
    // For each critical hit; it adds up until the area ends.
    void ReduceCooldownDurationsFromGearABIfEnemyBeHitCritChance();

    // Firing.

    // One pull of the trigger, by a hero that faces the target with a weapon that is ready: a throw, a shot, or a
    // point-blank hit that needs no bullet.
    virtual void FireAt(engine::Ref<Zorvan3D_BaseEnemy> target) = 0;
    // Also for a ricochet. What is thrown takes the direction as the point to land on. Each gives what it launched, or
    // nothing when its pool is spent.
    virtual Bullet SpawnBullet(const Zorvan3D_DamageInfo& damageInfo, engine::Vector3 direction,
                               engine::Vector3 posSpawn) = 0;
    virtual Bullet SpawnSplittingBullet(const Zorvan3D_DamageInfo& /*damageInfo*/, engine::Vector3 /*direction*/,
                                        engine::Vector3 /*posSpawn*/) {
        return nullptr;
    }
    // Once a pull: it rolls the hero's poison, and uses up the bonus for a miss.
    Zorvan3D_DamageInfo GetDamageInfoWhileDamagingFromAllAbilityBonus();

    // The magazine.
    int RemainingAMMO() const { return mRemainingAMMO; }
    bool IsReadyToFire() const { return mRemainingAMMO > 0 && !mIsWaitingForCooldownState; }
    // Ends the cooldown with a full magazine.
    void ReloadAMMO();
    int CountAmountOfTimesForShotInAWave() const { return mCountAmountOfTimesForShotInAWave; }
    void SetCountAmountOfTimesForShotInAWave(int count) { mCountAmountOfTimesForShotInAWave = count; }
    bool IsWaitingForCooldownState() const { return mIsWaitingForCooldownState; }
    void SetIsWaitingForCooldownState(bool isCooling) { mIsWaitingForCooldownState = isCooling; }
    bool IsHoldingToReloadBullet() const { return mIsHoldingToReloadBullet; }
    void SetIsHoldingToReloadBullet(bool isHolding);
    bool IsLockedAttack() const { return mIsLockedAttack; }
    void SetIsLockedAttack(bool isLocked) { mIsLockedAttack = isLocked; }

    // Timed bonuses, each to be started on the hero. A condition does not stack with itself. The other stats have
    // none: nothing in the game raises them for a while.
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusImmediateDamage(float seconds, int change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusCritChange(float seconds, float change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusHeadshotRatio(float seconds, float change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusDoubleShotRatio(float seconds, float change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusStunRatio(float seconds, float change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusSlowRatio(float seconds, float change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusChanceToPierceRatio(float seconds, float change,
                                                                              Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusHeroSpeed(float seconds, float change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusHeroShield(float seconds, float change, Condition cause);

protected:
    static constexpr int MAX_POOLED = 1000;

    void OnFirstFrame() override;

    engine::Ref<Zorvan3D_BaseHero> OwnerHero() const { return mOwnerHero; }
    // The weapon's own position serves for a point that is not set.
    engine::Vector3 PositionOf(engine::Ref<engine::SceneObject> point) const;
    void PlayShotSound() const;
    // Accounts for one shot, which may be free, and starts the cooldown if it empties the magazine.
    void ReduceAMMO();

private:
    // What lies on top of the base stats. Ratios are chances, as fractions of 1.
    struct Bonuses {
        int mBonusDamageForImmediateDamage = 0;
        int mBonusAMMO = 0;
        int mBonusMultiBulletsInAShot = 0;
        float mBonusCritChange = 0.f;
        float mBonusCritDamage = 0.f;
        float mBonusForceOfFightOff = 0.f;
        float mBonusAccuracy = 0.f;
        float mBonusExplosionRadius = 0.f;
        float mBonusAttackRange = 0.f;
        float mReduceValueForBulletAngle = 0.f;
        float mReduceValueForWaitDurationsForNextShot = 0.f;
        float mReduceValueForCooldown = 0.f;
        float mReduceValueForRealizedRange = 0.f;
        float mBonusChanceToPierceRatio = 0.f;
        float mChanceToPreserveAMMORatio = 0.f;
        float mChanceToInstantReloadRatio = 0.f;
        float mHeadshotRatio = 0.f;
        float mDoubleShotRatio = 0.f;
        float mArmorPiecingRatio = 0.f;
        float mStunRatio = 0.f;
        float mSlowRatio = 0.f;
        float mRicochetRatio = 0.f;
        float mPoisonTouchRatio = 0.f;
    };

    void OnFrame() override;
    void UsePlainMaterials();
    void PlaySound(const Zorvan3D_AudioClipData& sound, float pitch = 1.f) const;

    void SetupForBaseAttributes();
    void SetupBonusForImmediatesFromWeaponAB_WhenBeginGameplay();
    void SetupBonusFromHero();
    const AbilityValue& GetAbilityValue(AbilityType abilityType, Condition condition) const;

    int GetBonusDamageFromGearWhileDamaging() const;
    void AddPoisonOfHero(Zorvan3D_DamageInfo& damageInfo) const;
    void AddLastBulletBonuses(Zorvan3D_DamageInfo& damageInfo) const;

    bool IsLastBullet() const { return mRemainingAMMO == 1; }
    void StartCooldown();
    void ContinueHold();

    template <class Amount>
    engine::Callback<Amount> AdderOf(Amount& stat);

    engine::Ref<engine::SceneObject> _tfmThisWeaponBody;  // a child, since a hidden weapon still reloads
    Zorvan3D_AudioClipData _shootAudioClip;
    Zorvan3D_AudioClipData _reloadCompletedAudioClip;
    Zorvan3D_AudioClipData _changeAudioClip;

    engine::Ref<Zorvan3D_BaseHero> mOwnerHero;
    std::vector<std::unique_ptr<engine::Material>> mMaterials;

    Zorvan3D_WeaponInfo mWeaponInfo;
    Zorvan3D::WeaponKind mWeaponKind = WeaponKind::SMG;
    int mUpgradeLevel = 0;
    int mRankingLevel = 0;
    int mLimitBreakLevel = 0;
    std::vector<AbilityBonus> mCollectionForBonusAbilities;
    Zorvan3D_WeaponAttributes mBase;  // converted to world units and seconds
    Bonuses mBonus;

    int mRemainingAMMO = 0;
    int mCountAmountOfTimesForShotInAWave = 0;
    bool mIsWaitingForCooldownState = false;
    bool mIsHoldingToReloadBullet = false;
    bool mIsLockedAttack = false;
    float mStartTimeForCooldown = 0.f;
    float mStartTimeForHoldingToReloadBullet = 0.f;

    TimedBonus<Condition> mListConditions_AffectingToDamage;
    TimedBonus<Condition> mListConditions_AffectingToCritChange;
    TimedBonus<Condition> mListConditions_AffectingToHeadshotRatio;
    TimedBonus<Condition> mListConditions_AffectingToDoubleShotRatio;
    TimedBonus<Condition> mListConditions_AffectingToStunRatio;
    TimedBonus<Condition> mListConditions_AffectingToSlowRatio;
    TimedBonus<Condition> mListConditions_AffectingToChanceToPierceRatio;
    TimedBonus<Condition> mListConditions_AffectingToHeroSpeed;
    TimedBonus<Condition> mListConditions_AffectingToHeroShield;
};

}  // namespace Zorvan3D::inline Entity
