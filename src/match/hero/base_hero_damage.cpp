/*
 * Takes hits, healing and adverse effects, and keeps health between zero and its maximum. A hit
 * passes through the gears, then resistance and armour, then the shield, and what is left comes
 * off health in ReduceHealth, which starts the death at zero. Slow and stun are timers that
 * HandleAdverceEffectBeforeMovingAndAttacking runs down a step at a time, while poison is a set of
 * delayed routines.
 */
#include <algorithm>
#include <cstdlib>

#include "core/sound/sound_manager.h"
#include "core/utils/vibration.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"
#include "match/flow/base_health.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr engine::Vector3 STUN_EFFECT_OFFSET{0.f, 5.f, 0.f};

// Runs a timer down by one step, and tells whether it is still going.
bool CountDown(float& remaining) {
    // A rest shorter than one step is dropped. With a step of 0.02, a timer of 0.05 goes to 0.03
    // and 0.01 and answers true twice, then falls to 0 and answers false.
    const bool isGoing = remaining >= engine::Time::STEP;
    remaining = isGoing ? remaining - engine::Time::STEP : 0.f;
    return isGoing;
}

}  // namespace

// Both values rise together, so the missing health stays the same: 80 of 100 with a bonus of 20
// becomes 100 of 120.
void Zorvan3D_BaseHero::BonusMaxHP(int bonusHealth) {
    mCurrentHealth += bonusHealth;
    mMaxHealth += bonusHealth;
}

// A dead hero is not healed: a pickup or a kill reward in the slow motion would leave him dead with health left.
void Zorvan3D_BaseHero::IncreaseHealth(int health) {
    if (mIsDeath) return;
    // The sum saturates so that a huge amount cannot wrap round to a negative number before the
    // maximum caps it.
    mCurrentHealth = std::min(engine::SaturatingAdd(mCurrentHealth, std::abs(health)), mMaxHealth);
    _healthBar->SetupHealthBar(mMaxHealth);
    _healthBar->UpdateHealth(mCurrentHealth);
}

void Zorvan3D_BaseHero::BeingAttacked(Zorvan3D_DamageInfo damageInfo, engine::Vector3, engine::Vector3) {
    BeingAttacked(std::move(damageInfo));
}

void Zorvan3D_BaseHero::BeingAttacked(Zorvan3D_DamageInfo damageInfo) {
    if (mIsDeath) return;
    // The gears must come before DamageAfterProtection, because they lower the immediate damage
    // that it reads.
    ActivateAbilityBonusIfBeingAttacked_GearAB(damageInfo);
    ActivateAbilityBonusIfBeingAttacked_WeaponAB();
    RollForBonusMaxSpeed(ConditionToAffectForAbility::BeHit);

    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(sound->_audioclipForHeroBeingAttacked, Object().Position());
    Zorvan3D_GameplayManager::Instance->PerformCallbackWhenPCBeHit();
    ReduceHealth(DamageAfterProtection(damageInfo));
    for (const AdverseEffect& effect : damageInfo.mListAdverseEffects) HandleAdverceEffectAffectToCharacter(effect);
}

// Resistance takes its share, and armour its points; every hit costs at least one.
int Zorvan3D_BaseHero::DamageAfterProtection(const Zorvan3D_DamageInfo& damageInfo) const {
    const float ofItsKind =
        damageInfo.mIsDamageCausedByMelee ? mDamageResistanceCausedByMeleeEnemy : mDamageResistanceCausedByRangeEnemy;
    // The two resistances add up, and a sum above 1 counts as 1. A hit of 50 with 0.25 and 0.25
    // loses 25, and armour of 5 leaves 20; a hit of 3 against armour of 10 still costs 1.
    const int resisted = engine::ToInt(engine::Clamp01(mDamageResistance + ofItsKind) * damageInfo.mImmediateDamage);
    return std::max(damageInfo.mImmediateDamage - resisted - mArmor, 1);
}

void Zorvan3D_BaseHero::SetBonusShield(int shield) {
    mBonusShield = shield;
    _healthBar->UpdateShieldBar(mBonusShield);
}

void Zorvan3D_BaseHero::ReduceHealth(int takenDamage) {
    // Immortality stops all damage except when the nuclear bomb flag is set.
    if (mIsImmortalState && !mIsDealthByNuclearBomb) return;
    // The shield pays first. A hit of 50 on a shield of 30 empties it and takes 20 from health.
    const int absorbed = std::min(takenDamage, mBonusShield);
    mBonusShield -= absorbed;
    // The floor at zero is what lets the next line test for exactly zero. Callers test mIsDeath
    // beforehand, so that a dead hero does not die again.
    mCurrentHealth = std::max(mCurrentHealth - (takenDamage - absorbed), 0);
    if (mCurrentHealth == 0) Dealth();

    _healthBar->UpdateShieldBar(mBonusShield);
    _healthBar->UpdateHealth(mCurrentHealth);
    // The number shown is the whole hit, including the part that the shield absorbed.
    ShowTextEffectForHealthBeReduced(takenDamage);
    _bodyAnimator->SetEnabled(true);
    Zorvan3D_Vibration::Vibrate();
}

void Zorvan3D_BaseHero::ShowTextEffectForHealthBeReduced(int takenDamage) const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnHealthBeLossEffectNear(GetHeadPosition(), takenDamage, false);
}

// A slow or a stun replaces the last of its kind, even a longer one. Poisons run side by side.
void Zorvan3D_BaseHero::HandleAdverceEffectAffectToCharacter(const AdverseEffect& effect) {
    const float seconds = effect._existDurations;
    switch (effect._adverseEffectKind) {
        case AdverseEffectKind::Slow:
            mSlowRatioFromAdverceEffect = effect._affectValue;
            mRemainingDurationsForSlowState = seconds;
            break;
        case AdverseEffectKind::Stun:
            mRemainingDurationsForStunState = seconds;
            if (!IsShowingStunEffect()) {
                mTfmStunEffect =
                    Zorvan3D_EffectManager::Instance->SpawnAndGetStunEffect(&Object(), seconds, STUN_EFFECT_OFFSET);
            }
            break;
        case AdverseEffectKind::PoisonTouch:
            // One routine is started for each whole second before the end: 3 seconds hurt at 1 and
            // 2, and 3.5 seconds at 1, 2 and 3. The affect value is the damage of one such hit,
            // and it skips resistance and armour.
            for (int second = 1; second < seconds; ++second) {
                StartRoutine(ReduceHealthThatCausedByDamageOverTime(engine::ToInt(effect._affectValue), second));
            }
            break;
        default:
            break;
    }
}

// Effects are pooled, so one that has run out here may be on an enemy by now.
bool Zorvan3D_BaseHero::IsShowingStunEffect() const {
    return mTfmStunEffect && mTfmStunEffect->IsActive() && mTfmStunEffect->IsInside(Object());
}

engine::Routine Zorvan3D_BaseHero::ReduceHealthThatCausedByDamageOverTime(int damageOverTime, float waitDurations) {
    co_await engine::Seconds(waitDurations);
    // Death is tested after the wait, since he may have died in the meantime.
    if (!mIsDeath) ReduceHealth(damageOverTime);
}

void Zorvan3D_BaseHero::HandleAdverceEffectBeforeMovingAndAttacking() {
    mIsStunning = CountDown(mRemainingDurationsForStunState);
    if (mIsStunning) {
        Idle();
        mMovementDirection = engine::ZERO;
    }
    // The ratio outlives its timer unless it is cleared here, and the hero would stay slow.
    if (!CountDown(mRemainingDurationsForSlowState)) mSlowRatioFromAdverceEffect = 0.f;
}

}  // namespace Zorvan3D::inline Entity
