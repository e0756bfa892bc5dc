/*
 * Makes a boss take turns between a ring of bullets and a poison grenade. mCurrentSkill picks the
 * clip, its pace, the skill's figures, the kind of damage and the shot, mostly through IsRingDue.
 * The turn must therefore not change between the request for a clip and that clip's attack event,
 * or the shot would not match the movement. Bullets, grenades and their effects are taken from
 * pools that are prepared on the first frame.
 */
#include "enemies/bosses/dancer_boss.h"

#include "core/config/level/boss_configurations.h"
#include "core/utils/aiming.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float PITCH_OF_EVERY_SECOND_ATTACK = 1.1f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_DancerBoss);

void Zorvan3D_DancerBoss::Describe(engine::Fields& fields) {
    SkillBoss::Describe(fields);
    ENGINE_FIELDS(fields, _audioclipForSkill_ShootAround360Degrees, _audioclipForSkill_ShootPisonTouch, _tfmPosAim,
                  _tfmPosShoot, _tfmPosShootEffect, _templateNormalBullelt, _templatePoisonGrenade,
                  _templateEffectForShootNormalBullet, _templateEffectForShootPoisonGrenade,
                  _templateEffectForWarningAreaOfExplosion, _psCartridgeCaseEffect,
                  _existDurationForEffectOfShootNormalBullet, _existDurationForEffectOfShootPoisonGrenade,
                  _movementSpeedOfNormalBullet, _offsetDurationsFor_ShootAround360DegreesAnim,
                  _offsetDurationsFor_PoisonGrenadeAnim);
    // _tfmPosShoot is not required: without it ThrowPoison starts from the boss's own position.
    fields.Need(_tfmPosAim, _tfmPosShootEffect, _psCartridgeCaseEffect);
}

void Zorvan3D_DancerBoss::OnCreate() {
    SkillBoss::OnCreate();
    // If the configuration is of another type, the cast gives nothing and both skills keep their
    // default figures.
    if (const auto skills = _configurations.As<Zorvan3D_DancerBossConfigurations>()) {
        mShootAround360DegreesSkillInfo = skills->ShootAround360DegreesSkill();
        mShootPoisonGrenadeSkillInfo = skills->ShootPoisonGrenadeSkill();
    }
}

void Zorvan3D_DancerBoss::OnFirstFrame() {
    SkillBoss::OnFirstFrame();
    PreparePools(_templateNormalBullelt, _templatePoisonGrenade, _templateEffectForShootNormalBullet,
                 _templateEffectForShootPoisonGrenade, _templateEffectForWarningAreaOfExplosion);
}

const Zorvan3D_SkillInfo& Zorvan3D_DancerBoss::CurrentSkillInfo() const {
    return IsRingDue() ? mShootAround360DegreesSkillInfo : mShootPoisonGrenadeSkillInfo;
}

void Zorvan3D_DancerBoss::AdvanceSkill() {
    mCurrentSkill = IsRingDue() ? SkillType::ShootPoisonGrenade : SkillType::ShootAround360Degrees;
}

float Zorvan3D_DancerBoss::SpeedFactorOfClip(State state) {
    if (state != State::Attack) return PoseWeapon(state);
    return PoseWeapon(
        state, IsRingDue() ? _offsetDurationsFor_ShootAround360DegreesAnim : _offsetDurationsFor_PoisonGrenadeAnim);
}

Zorvan3D_DamageInfo Zorvan3D_DancerBoss::GetDamageInfo() const {
    Zorvan3D_DamageInfo damage;
    damage.mListAdverseEffects = mListAdverceEffectsFromSpecialSkills;
    // A ring hurts at once and a grenade over time, and the other figure keeps its default. The
    // adverse effects set above go with either.
    if (IsRingDue()) {
        damage.mImmediateDamage = ScaledBySkill(mDamage);
    } else {
        damage.mDamageOverTime = ScaledBySkill(mDamageOverTime);
    }
    return damage;
}

void Zorvan3D_DancerBoss::Attack_AnimationEvent() {
    // Attacks with an odd count sound slightly higher: counts 0, 1 and 2 play at 1, 1.1 and 1.
    const float pitch = mCountAmountOfTimesForAttackInAWave % 2 != 0 ? PITCH_OF_EVERY_SECOND_ATTACK : 1.f;
    if (IsRingDue()) {
        PlaySound(_audioclipForSkill_ShootAround360Degrees, pitch);
        ShootRing();
    } else {
        PlaySound(_audioclipForSkill_ShootPisonTouch, pitch);
        ThrowPoison();
    }
    _psCartridgeCaseEffect->PlayCartridgeEffectBasedOnDirection(Object().EulerAngles().y);
    // Runs after the shot, so whatever the base class does to the count or the turn cannot affect
    // the attack just made.
    SkillBoss::Attack_AnimationEvent();
    SetLockRotationWhileAttack(true);
}

void Zorvan3D_DancerBoss::ShootRing() {
    for (int i = 0; i < mMultiBulletsInAShot; ++i) {
        // Eight bullets leave at 0, 45 and so on up to 315 degrees; stopping short of 360 keeps
        // the last from doubling the first. The division is in floats, so counts that do not
        // divide 360 are still spread evenly. With a count of 0 the loop is not entered and
        // nothing is divided.
        const float angle = 360.f * static_cast<float>(i) / static_cast<float>(mMultiBulletsInAShot);
        const auto direction = Zorvan3D_GameUtils::GetNewDirectionFromJerkAngle_WithoutAxisY(Object().Forward(), angle);
        // A bullet that the pool cannot supply leaves a gap in the ring, and the others keep their
        // angles.
        if (const auto bullet = _templateNormalBullelt.TakeAt(GetBodyPosition())) {
            bullet->ActivateNowWithMovementDirection(GetDamageInfo(), direction, _movementSpeedOfNormalBullet);
        }
    }
    if (const auto ring = _templateEffectForShootNormalBullet.TakeAt(GetBodyPosition())) {
        ring->Setup(&Object(), _existDurationForEffectOfShootNormalBullet, GetOffsetToBodyPosition());
    }
}

void Zorvan3D_DancerBoss::ThrowPoison() {
    // Aims at where the hero stands at the moment of the throw, so he can walk out of the blast.
    const Lob lob{_tfmPosShoot ? _tfmPosShoot->Position() : Object().Position(), mHero->Object().Position(),
                  GetDamageInfo(), mExplosionRadius};
    lob.Throw(_templatePoisonGrenade, &_templateEffectForWarningAreaOfExplosion);
    // The flash points from the start of the throw towards the aim point; without an aim point it
    // is given no direction.
    lob.Flash(_templateEffectForShootPoisonGrenade,
              _tfmPosAim ? std::optional{_tfmPosAim->Position() - lob.start} : std::nullopt, _tfmPosShootEffect,
              _existDurationForEffectOfShootPoisonGrenade);
}

}  // namespace Zorvan3D::inline Entity
