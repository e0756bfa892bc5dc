/*
 * Turns a hit into lost health and its visible results. The overload with a direction calls the
 * plain one first, then adds a push or a stumble. The plain one raises the alarm, applies bonuses
 * and armour, reduces health, starts adverse effects, handles death and may send a ricochet to a
 * teammate. BeingDamaged takes a shorter path without alarm, armour or bonuses, but shares the
 * death handling and the hit animation.
 */
#include "core/utils/chance.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/base/hit_bonuses.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "match/effects/effect_manager.h"
#include "match/flow/base_health.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/base_bullet.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

using Zorvan3D_GameUtils::CheckLuckyFromRatio;

namespace {

constexpr std::string_view ANIMATION_ATTACKED_HERO = "AttackedByHero";
constexpr AdverseEffect STUMBLE{AdverseEffectKind::Slow, 0.2f, 0.35f};
constexpr float IMPULSE_PER_FORCE = 100.f;
constexpr float PUSH_SECONDS = 0.01f;
constexpr float PIERCED_SECONDS = 3.f;
constexpr float PIERCED_EFFECT_SECONDS = 3.5f;
constexpr float RICOCHET_RANGE = 50.f;

// A hit squashes it. It then grows towards more than its height, so that it gets back there in a finite time. Nothing
// runs between hits, and it springs back from the height that it had when struck; stationary enemies spring back too.
constexpr float SQUASHED_HEIGHT = 0.89f;
constexpr float SQUASHED_SECONDS = 0.05f;
constexpr float REGROWTH_HEIGHT = 1.1f;
constexpr float REGROWTH_RATE = 4.f;

}  // namespace

float Zorvan3D_BaseEnemy::GetRemainingHealthRatio() const {
    // Gives a share from 0 to 1: 2500 health out of 10000 is 0.25.
    return engine::InverseLerp(0.f, static_cast<float>(mMaxHealth), static_cast<float>(mCurrentHealth));
}

void Zorvan3D_BaseEnemy::BeingAttacked(Zorvan3D_DamageInfo damageInfo, engine::Vector3, engine::Vector3 hitDirection) {
    if (mIsDeath) return;
    // Read before damageInfo is moved into the other overload, after which its contents can no
    // longer be relied on. A force of 5 against a mass of 3 leaves 2, which becomes an impulse of
    // 200 below.
    const float excess = damageInfo.mForceOfFightOff - mMassToProtectFromFightOff;
    BeingAttacked(std::move(damageInfo));
    // A push or jump already under way is left to finish: this hit costs health but neither pushes
    // nor slows the enemy.
    if (mIsBeingFightOff || mIsJumping) return;
    if (excess <= 0.f) return ActivateForAdverceEffect(STUMBLE);
    mLastHitDirectionUntilBeDeath = hitDirection;
    StartRoutine(AddForceToRigidbody(hitDirection, excess * IMPULSE_PER_FORCE, PUSH_SECONDS));
}

void Zorvan3D_BaseEnemy::BeingAttacked(Zorvan3D_DamageInfo damageInfo) {
    if (mIsDeath) return;
    RaiseAlarm();
    const auto [isBeHeadshot, isCritDamage] = HitBonuses(damageInfo, *this, mHero).Apply();
    // A headshot takes all the health that is left and skips HealthLossFrom, so it makes no roll
    // for armour piercing. Any other hit costs at least 1, even when armour exceeds damage: 50
    // against 80 gives -30, raised to 1.
    const int healthBeReduced = std::max(isBeHeadshot ? mCurrentHealth : HealthLossFrom(damageInfo), 1);
    mCurrentHealth = std::max(mCurrentHealth - healthBeReduced, 0);
    ShowTextEffectForHealthBeReduced(healthBeReduced, isCritDamage);
    for (const AdverseEffect& effect : damageInfo.mListAdverseEffects) ActivateForAdverceEffect(effect);
    if (mCurrentHealth == 0) DoActionsIfBeKilled(damageInfo);
    if (_healthBar) {
        _healthBar->UpdateHealth(mCurrentHealth);
        _healthBar->ControlActivatingOfHealthBar(true);
    }
    CheckLuckyFor_RicochetRatio(damageInfo);
    ShowAttackedAnimationOnBody();
}

void Zorvan3D_BaseEnemy::BeingDamaged(int healthBeReduced) {
    if (mIsDeath) return;
    // The amount comes straight from the caller, without the lower limit of 1 that BeingAttacked
    // applies, so the subtraction saturates rather than overflows.
    mCurrentHealth = std::max(engine::SaturatingSubtract(mCurrentHealth, healthBeReduced), 0);
    if (mCurrentHealth == 0) {
        Zorvan3D_DamageInfo withoutWeapon;
        DoActionsIfBeKilled(withoutWeapon);
    }
    if (_healthBar) _healthBar->UpdateHealth(mCurrentHealth);
    ShowTextEffectForHealthBeReduced(healthBeReduced, false);
    ShowAttackedAnimationOnBody();
}

// Runs at each hit, before the damage is worked out, so teammates are alerted even by a hit that
// kills. An enemy in the middle of an attack or reload is not interrupted; it only notes that it
// knows of the hero.
void Zorvan3D_BaseEnemy::RaiseAlarm() {
    mIsDetectedTarget = true;
    if (!IsAttacking()) ChangeCurrentState(State::Running);
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    StartRoutine(registry->NoticeToTeammateIfBeingAttacked(this, mHero->GetRealizedRangeOfWeapon()));
}

// A lucky roll ignores armour and also strips it for a while. With 100 damage and 30 armour the
// loss is 100 on such a roll and 70 otherwise. The result can be zero or negative, and the caller
// raises it to 1.
int Zorvan3D_BaseEnemy::HealthLossFrom(const Zorvan3D_DamageInfo& damageInfo) {
    if (!CheckLuckyFromRatio(damageInfo.mArmorPiecingRatio)) {
        return engine::SaturatingSubtract(damageInfo.mImmediateDamage, mArmor);
    }
    if (!IsShowing(mTfmArmorPiecingEffect)) {
        mTfmArmorPiecingEffect = Zorvan3D_EffectManager::Instance->SpawnAndGetArmorPiecingEffect(
            &Object(), PIERCED_EFFECT_SECONDS, GetOffsetToBodyPosition());
    }
    // The test keeps a second pierce from starting while armour is already stripped. That routine
    // would save 0 as the armour to restore and, ending after the first, would leave the enemy
    // without any.
    if (mArmor != 0) StartRoutine(ReduceArmorToZeroInAPeriodTime(PIERCED_SECONDS));
    return damageInfo.mImmediateDamage;
}

engine::Routine Zorvan3D_BaseEnemy::ReduceArmorToZeroInAPeriodTime(float durations) {
    const int armor = std::exchange(mArmor, 0);
    co_await engine::Seconds(durations);
    mArmor = armor;
}

void Zorvan3D_BaseEnemy::CheckLuckyFor_RicochetRatio(const Zorvan3D_DamageInfo& damageInfo) {
    const auto weapon = damageInfo.mShootedFromWeapon;
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    if (!weapon || !CheckLuckyFromRatio(damageInfo.mRicochetRatio)) return;  // a blast or a poison has no weapon
    const auto teammate = registry->GetNearestTeammate(this, Object().Position(), RICOCHET_RANGE);
    if (!teammate) return;

    // Only the weapon's own damage is filled in; the ratios and adverse effects of the original
    // hit are not copied.
    Zorvan3D_DamageInfo ricochet;
    ricochet.mImmediateDamage = weapon->Damage();
    const engine::Vector3 direction = teammate->Object().Position() - Object().Position();
    // It starts inside this enemy, which it must not strike a second time.
    if (const auto bullet = weapon->SpawnBullet(ricochet, direction, GetBodyPosition())) bullet->Ignore(&Object());
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnSplitVFXOfHero(GetBodyPosition(), direction);
}

void Zorvan3D_BaseEnemy::ShowTextEffectForHealthBeReduced(int healthBeReduced, bool isCritDamage) const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnHealthBeLossEffectNear(GetHeadPosition(), healthBeReduced, isCritDamage);
}

void Zorvan3D_BaseEnemy::ShowAttackedAnimationOnBody() {
    // Being enabled doubles as the sign that the flinch is playing, so further hits do not restart
    // it.
    if (_bodyAnimationStateMachine && !_bodyAnimationStateMachine->IsEnabled()) {
        _bodyAnimationStateMachine->SetEnabled(true);
        _bodyAnimationStateMachine->Play(ANIMATION_ATTACKED_HERO);
    }
    // One squash at a time: a second would read the squashed height as the original, and the enemy
    // would settle at about 0.89 of its true height.
    if (!mSquash.IsRunning()) mSquash = StartRoutine(ScaledWhenBeingAttacked());
}

engine::Routine Zorvan3D_BaseEnemy::ScaledWhenBeingAttacked() {
    const engine::Vector3 original = Object().LocalScale();
    const auto setHeight = [&](float share) { Object().SetLocalScale(engine::WithY(original, original.y * share)); };
    setHeight(SQUASHED_HEIGHT);
    co_await engine::Seconds(SQUASHED_SECONDS);
    for (float height = SQUASHED_HEIGHT; height < 1.f;) {
        // With a frame of 0.02 seconds the first step covers 0.08 of the way from 0.89 to 1.1,
        // giving about 0.907. The cap at 1 makes the last step land exactly on the original
        // height, even after a long frame.
        height = std::min(engine::Lerp(height, REGROWTH_HEIGHT, REGROWTH_RATE * engine::Time::Delta()), 1.f);
        setHeight(height);
        co_await engine::NextFrame();
    }
}

}  // namespace Zorvan3D::inline Entity
