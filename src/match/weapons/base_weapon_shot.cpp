#include "core/sound/sound_manager.h"
#include "core/utils/chance.h"
#include "core/utils/units.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"
#include "match/weapons/gear_bonuses.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr float POISON_SECONDS = 3.f;
constexpr float PITCH_OF_ODD_SHOTS = 1.25f;

// A miss is paid for once.
bool TakeMiss() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (!hub->IsHeroMissedForDamaging()) return false;
    hub->SetIsHeroMissedForDamaging(false);
    return true;
}

// How many times over a gear's damage bonus counts for the shot that is about to go.
int TimesEarned(const GearBonus& bonus, const Zorvan3D_BaseHero& hero, WeaponKind kind) {
    switch (bonus.condition) {
        case GearConditionToAffectForAbility::BasedOnNonAttackStateOfHero:
            return engine::Time::Now() - hero.RecentTimeForEndAttack() > bonus.affect;
        case GearConditionToAffectForAbility::RemainingWeaponsInCooldownTime:
            return hero.HasWeaponInCooldownTimeState() && bonus.Names(kind);
        case GearConditionToAffectForAbility::AmountEnemiesInRange:
            return hero.GetAmountEnemiesInARange(GetRealDistanceFromCellDistance(bonus.affect));
        case GearConditionToAffectForAbility::MissedShot:
            return TakeMiss();
        default:
            return 0;
    }
}

}  // namespace

Zorvan3D_DamageInfo Zorvan3D_BaseWeapon::GetDamageInfoWhileDamagingFromAllAbilityBonus() {
    Zorvan3D_DamageInfo damageInfo;
    damageInfo.mImmediateDamage = TotalImmediateDamage() + GetBonusDamageFromGearWhileDamaging();
    damageInfo.mDamageOverTime = mBase.mDamageOverTime;
    damageInfo.mForceOfFightOff = TotalForceOfFightOff();
    damageInfo.mCritChange = TotalCritChange();
    damageInfo.mArmorPiecingRatio = mBonus.mArmorPiecingRatio;
    damageInfo.mChanceToPierceRatio = TotalChanceToPierceRatio();
    damageInfo.mStunRatio = mBonus.mStunRatio;
    damageInfo.mSlowRatio = mBonus.mSlowRatio;
    damageInfo.mHeadshotRatio = mBonus.mHeadshotRatio;
    damageInfo.mRicochetRatio = mBonus.mRicochetRatio;
    damageInfo.mPoisonTouchRatio = mBonus.mPoisonTouchRatio;
    damageInfo.mShootedFromWeapon = this;
    AddPoisonOfHero(damageInfo);
    if (IsLastBullet()) AddLastBulletBonuses(damageInfo);
    return damageInfo;
}

// Only the gears' damage bonuses count, whatever their condition; the content check refuses one of another kind under
// these conditions. Such a bonus under a miss or the enemies round the hero would otherwise pay the damage bonus a
// second time, or use up the miss before the damage bonus of a gear worn after it saw it.
int Zorvan3D_BaseWeapon::GetBonusDamageFromGearWhileDamaging() const {
    int damage = 0;
    for (const GearBonus& bonus : GearBonusesOf(mOwnerHero)) {
        if (bonus.type != GearAbilityType::Damage) continue;
        damage += TimesEarned(bonus, *mOwnerHero, mWeaponKind) * ShareOfDamage(bonus.value);
    }
    return damage;
}

// The chances of the hero's poisons add up, and the last one chosen sets the strength.
void Zorvan3D_BaseWeapon::AddPoisonOfHero(Zorvan3D_DamageInfo& damageInfo) const {
    float chance = 0.f;
    float strength = 0.f;
    for (const HeroAB& poison :
         GetAbilitiesOfHero(HeroAbilityType::PoisonTouch, HeroConditionToAffectForAbility::AffectImmediate)) {
        chance += poison.BaseValue();
        strength = poison.AffectValue();
    }
    if (strength <= 0.f || !CheckLuckyFromFactor(chance * 100.f)) return;
    damageInfo.UpdateListAdverceEffects(
        {AdverseEffectKind::PoisonTouch, POISON_SECONDS, static_cast<float>(ShareOfDamage(strength))});
}

void Zorvan3D_BaseWeapon::AddLastBulletBonuses(Zorvan3D_DamageInfo& damageInfo) const {
    using enum AbilityType;
    const auto bonus = [this](AbilityType type) { return GetBonusValue(type, Condition::LastBullet); };
    damageInfo.mImmediateDamage += ShareOfDamage(bonus(Damage));
    damageInfo.mCritChange += bonus(CritChange);
    damageInfo.mStunRatio += bonus(Stun);
    damageInfo.mSlowRatio += bonus(Slow);
    damageInfo.mChanceToPierceRatio += bonus(ChanceToPierce);
    damageInfo.mRicochetRatio += bonus(Ricochet);
    damageInfo.mFreezeRatio += bonus(Freeze);
    damageInfo.mPoisonTouchRatio += bonus(PoisonTouch);
}

void Zorvan3D_BaseWeapon::PlayShotSound() const {
    PlaySound(_shootAudioClip, mCountAmountOfTimesForShotInAWave % 2 == 0 ? 1.f : PITCH_OF_ODD_SHOTS);
}

void Zorvan3D_BaseWeapon::PlaySound(const Zorvan3D_AudioClipData& sound, float pitch) const {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, Object().Position(), pitch);
}

}  // namespace Zorvan3D::inline Entity
