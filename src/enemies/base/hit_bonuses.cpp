/*
 * Adds what the weapon and the hero's abilities give to one hit, writing into the damage record
 * that the caller owns. The order in Apply matters: the headshot chance is raised and then rolled,
 * and its result decides which damage bonuses follow. The adverse effects and the critical are
 * rolled last, because the earlier steps still raise their chances. mTotalCritDamage carries the
 * critical multiplier from the weapon step to RollCritical. Without a weapon just the rolls are
 * left.
 */
#include "enemies/base/hit_bonuses.h"

#include "core/config/heroes/hero_ab_configurations.h"
#include "core/utils/aiming.h"
#include "core/utils/chance.h"
#include "enemies/base/base_enemy.h"
#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/base_bullet.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr AdverseEffect LUCKY_STUN{AdverseEffectKind::Stun, 2.f};
constexpr AdverseEffect LUCKY_SLOW{AdverseEffectKind::Slow, 3.f, 0.5f};
constexpr AdverseEffect LUCKY_FREEZE{AdverseEffectKind::Freeze, 3.f};
constexpr float POISON_SECONDS = 3.f;
constexpr float POISON_SHARE_OF_DAMAGE = 0.3f;
constexpr float POISON_WITHOUT_WEAPON = 10.f;
constexpr float SPLIT_ANGLE = 30.f;

}  // namespace

HitBonuses::Outcome HitBonuses::Apply() {
    if (mWeapon) UpdateDamageInfoFromWeapon_HeadshotRatio();
    // The boss test overrides a lucky roll, so a boss goes on to the ordinary damage bonuses
    // instead.
    const bool isBeHeadshot = CheckLuckyFromRatio(mHit.mHeadshotRatio) && !mVictim.IsMiniBossOrSuperBoss();
    if (mWeapon) {
        UpdateDamageInfoFrom_WeaponAB(isBeHeadshot);
        if (!isBeHeadshot) UpdateDamageInfoFrom_HeroAB();
        FireSplittingBullets();
    }
    RollAdverseEffects();
    return {isBeHeadshot, RollCritical()};
}

void HitBonuses::UpdateDamageInfoFromWeapon_HeadshotRatio() {
    constexpr auto WEAK = ConditionToAffectForAbility::EnemyHealthLessThanSomePercent;
    // The test is strict. With a threshold of 0.25, a victim at 0.2 raises the chance and one at
    // exactly 0.25 does not.
    if (mVictim.GetRemainingHealthRatio() < mWeapon->GetAffectValue(AbilityType::Headshot, WEAK)) {
        mHit.mHeadshotRatio += mWeapon->GetBonusValue(AbilityType::Headshot, WEAK);
    }
}

void HitBonuses::UpdateDamageInfoFrom_WeaponAB(bool isBeHeadshot) {
    using enum AbilityType;
    using enum ConditionToAffectForAbility;
    const float health = mVictim.GetRemainingHealthRatio();
    const bool isBoss = mVictim.IsMiniBossOrSuperBoss();
    // A condition that fails gives 0, so the sums below can add every term without testing it
    // again.
    const auto bonusIf = [&](bool holds, AbilityType type, ConditionToAffectForAbility condition) {
        return holds ? mWeapon->GetBonusValue(type, condition) : 0.f;
    };
    const auto onBoss = [&](AbilityType type) { return bonusIf(isBoss, type, MiniBossOrBoss); };
    const auto whenFar = [&](AbilityType type) { return mWeapon->GetBonusValue(type, BasedOnFarRange); };
    const auto onWeak = [&](AbilityType type) {
        const float threshold = mWeapon->GetAffectValue(type, EnemyHealthLessThanSomePercent);
        return bonusIf(health < threshold, type, EnemyHealthLessThanSomePercent);
    };
    const auto onHealthy = [&](AbilityType type) {
        const float threshold = mWeapon->GetAffectValue(type, EnemyHealthGreaterThanSomePercent);
        return bonusIf(health > threshold, type, EnemyHealthGreaterThanSomePercent);
    };

    if (isBoss) mHero->HandleLogicBonusMaxSpeedByHitMiniBosseOrBoss();
    mTotalCritDamage = mWeapon->TotalCritDamage();
    mHit.mCritChange += onBoss(CritChange) + onHealthy(CritChange);
    // A headshot keeps the critical chance and multiplier set above, but gains no extra damage and
    // no higher chance of an adverse effect.
    if (isBeHeadshot) return;

    for (const float share : {onBoss(Damage), onWeak(Damage), onHealthy(Damage)})
        AddDamage(mWeapon->ShareOfDamage(share));
    // The share is turned into damage first and then scaled by distance: a share worth 40 adds 20
    // at half the weapon's range.
    AddDamage(engine::ToInt(Farness() * static_cast<float>(mWeapon->ShareOfDamage(whenFar(Damage)))));
    mTotalCritDamage += onBoss(CritDamage) + onWeak(CritDamage) + whenFar(CritDamage);
    mHit.mStunRatio += onBoss(Stun) + onWeak(Stun);
    mHit.mSlowRatio += onBoss(Slow) + onWeak(Slow) + onHealthy(Slow);
    mHit.mFreezeRatio += onHealthy(Freeze);
    mHit.mPoisonTouchRatio += onHealthy(PoisonTouch);
}

void HitBonuses::UpdateDamageInfoFrom_HeroAB() {
    using enum HeroConditionToAffectForAbility;
    // The weight decides how much of each ability counts, and the weighted shares are summed
    // before they become damage. At health 0.4, abilities of 0.1 below 0.5 and 0.2 below 0.3 give
    // a share of 0.1, since just the first one holds.
    const auto add = [&](HeroConditionToAffectForAbility condition, auto weightOf) {
        float share = 0.f;
        for (const HeroAB& ability : mWeapon->GetAbilitiesOfHero(HeroAbilityType::Damage, condition)) {
            share += weightOf(ability.AffectValue()) * ability.BaseValue();
        }
        AddDamage(mWeapon->ShareOfDamage(share));
    };
    const float health = mVictim.GetRemainingHealthRatio();
    add(EnemyHealthLessThanSomePercent, [&](float threshold) { return health < threshold ? 1.f : 0.f; });
    add(EnemyHealthGreaterThanSomePercent, [&](float threshold) { return health > threshold ? 1.f : 0.f; });
    // Distance has no threshold, so the ability's affect value is ignored here.
    add(BasedOnFarRange, [&](float) { return Farness(); });
}

void HitBonuses::FireSplittingBullets() {
    const auto abilities =
        mWeapon->GetAbilitiesOfHero(HeroAbilityType::Splitting, HeroConditionToAffectForAbility::AffectImmediate);
    if (abilities.empty()) return;
    Zorvan3D_DamageInfo splinter;
    splinter.mImmediateDamage = mWeapon->ShareOfDamage(SumOfBaseValues(abilities));
    const engine::Vector3 away = mVictim.Object().Position() - mHero->Object().Position();
    const engine::Vector3 origin = mVictim.GetBodyPosition();
    // A fan of three: one bullet straight on along the line from hero to victim, and one 30
    // degrees to either side.
    for (const float angle : {0.f, SPLIT_ANGLE, -SPLIT_ANGLE}) {
        const engine::Vector3 direction = GetNewDirectionFromJerkAngle_WithoutAxisY(away, angle);
        // They start inside the victim, which they must not strike again.
        if (const auto bullet = mWeapon->SpawnSplittingBullet(splinter, direction, origin))
            bullet->Ignore(&mVictim.Object());
    }
    Zorvan3D_EffectManager::Instance->SpawnSplitVFXOfHero(origin, away);
}

void HitBonuses::RollAdverseEffects() {
    const auto roll = [&](float chance, const AdverseEffect& effect) {
        if (CheckLuckyFromRatio(chance)) mHit.UpdateListAdverceEffects(effect);
    };
    const float poison =
        mWeapon ? static_cast<float>(mWeapon->Damage()) * POISON_SHARE_OF_DAMAGE : POISON_WITHOUT_WEAPON;
    // The four rolls are independent, so one hit can bring several effects.
    roll(mHit.mStunRatio, LUCKY_STUN);
    roll(mHit.mSlowRatio, LUCKY_SLOW);
    roll(mHit.mFreezeRatio, LUCKY_FREEZE);
    roll(mHit.mPoisonTouchRatio, {AdverseEffectKind::PoisonTouch, POISON_SECONDS, poison});
}

bool HitBonuses::RollCritical() {
    if (!CheckLuckyFromRatio(mHit.mCritChange)) return false;
    // mTotalCritDamage is still 0 when no weapon has set it, and multiplying by it would wipe out
    // the damage. Such a hit is reported as critical with its damage unchanged.
    if (mWeapon) {
        // Multiplies the damage with its bonuses already in it: 100 plus 20 at a multiplier of 1.5
        // gives 180.
        mHit.mImmediateDamage = engine::ToInt(mTotalCritDamage * static_cast<float>(mHit.mImmediateDamage));
        mWeapon->ReduceCooldownDurationsFromGearABIfEnemyBeHitCritChance();
    }
    return true;
}

float HitBonuses::SumOfBaseValues(const std::vector<HeroAB>& abilities) {
    float sum = 0.f;
    for (const HeroAB& ability : abilities) sum += ability.BaseValue();
    return sum;
}

void HitBonuses::AddDamage(int amount) {
    // Stops at the limit of int, where a plain sum could overflow.
    mHit.mImmediateDamage = engine::SaturatingAdd(mHit.mImmediateDamage, amount);
}

// Needs a weapon, so it may be called just from the steps that Apply guards with mWeapon. At a
// distance of 10 with a range of 40 it gives 0.25.
float HitBonuses::Farness() const {
    const float distance = engine::Distance(mHero->Object().Position(), mVictim.Object().Position());
    return engine::InverseLerp(0.f, mWeapon->AttackRange(), distance);
}

}  // namespace Zorvan3D::inline Entity
