/*
 * Runs a boss that lobs a wave of grenades and then one bomb, driven by the events of its attack
 * clip. The attack event packs start, target, damage and radius into a Lob, which throws the
 * explosive and shows the launch flash. The last-frame event then settles through
 * mIsAttackingByBomb what the next attack throws, so it has to come after the throw.
 */
#include "enemies/bosses/grenade_laucher_boss.h"

#include "engine/scene/time.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float MAX_AIM_HEIGHT = 55.f;
constexpr float DISTANCE_OF_MAX_AIM_HEIGHT = 50.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_GrenadeLaucherBoss);

void Zorvan3D_GrenadeLaucherBoss::Describe(engine::Fields& fields) {
    Zorvan3D_BaseBoss::Describe(fields);
    ENGINE_FIELDS(fields, _tfmPosShoot, _tfmPosShootEffect, _templateGrenade, _templateEffectForLaunchGrenade,
                  _templateBomb, _templateEffectForLaunchBomb, _templateEffectForWarningAreaOfExplosion,
                  _psCartridgeCaseEffect, _existDurationForShootEffect);
    fields.Need(_tfmPosShootEffect);
}

void Zorvan3D_GrenadeLaucherBoss::OnFirstFrame() {
    Zorvan3D_BaseBoss::OnFirstFrame();
    PreparePools(_templateGrenade, _templateEffectForLaunchGrenade, _templateBomb, _templateEffectForLaunchBomb,
                 _templateEffectForWarningAreaOfExplosion);
}

Zorvan3D_DamageInfo Zorvan3D_GrenadeLaucherBoss::GetDamageInfo() const {
    Zorvan3D_DamageInfo damage;
    damage.mImmediateDamage = mDamage;
    damage.mDamageOverTime = mDamageOverTime;
    damage.mIsDamageCausedByMelee = true;
    return damage;
}

engine::Vector3 Zorvan3D_GrenadeLaucherBoss::AimOf(const Lob& lob) const {
    const float reach = engine::Distance(Object().Position(), lob.target) / DISTANCE_OF_MAX_AIM_HEIGHT;
    return lob.target + engine::UP * (MAX_AIM_HEIGHT * std::clamp(reach, 0.5f, 1.f)) - lob.start;
}

void Zorvan3D_GrenadeLaucherBoss::Attack_AnimationEvent() {
    PlaySoundForHitTargetByNormalAttack();
    const Lob lob{_tfmPosShoot ? _tfmPosShoot->Position() : Object().Position(), mHero->Object().Position(),
                  GetDamageInfo(), mExplosionRadius};
    if (mIsAttackingByBomb) {
        lob.Throw(_templateBomb, nullptr);
        lob.Flash(_templateEffectForLaunchBomb, AimOf(lob), _tfmPosShootEffect, _existDurationForShootEffect);
        FinishUncountedAttack();
    } else {
        lob.Throw(_templateGrenade, &_templateEffectForWarningAreaOfExplosion);
        lob.Flash(_templateEffectForLaunchGrenade, AimOf(lob), _tfmPosShootEffect, _existDurationForShootEffect);
        Zorvan3D_BaseBoss::Attack_AnimationEvent();
    }
    if (_psCartridgeCaseEffect) _psCartridgeCaseEffect->PlayCartridgeEffectBasedOnDirection(Object().EulerAngles().y);
    SetLockRotationWhileAttack(true);
}

void Zorvan3D_GrenadeLaucherBoss::LastFrameOfAttack_AnimationEvent() {
    // A bomb clears the flag as it is read, so grenades follow it. Otherwise the flag is set once
    // the count fills the wave: with a wave of 3, a count of 2 keeps to grenades and a count of 3
    // makes the next attack a bomb.
    if (std::exchange(mIsAttackingByBomb, false)) {
        mStartTimeToWaitForNextAttackWave = engine::Time::Now();
        ChangeCurrentState(State::ReloadAttack);
        SetLockRotationWhileAttack(false);
    } else {
        mIsAttackingByBomb = mCountAmountOfTimesForAttackInAWave >= mMultiShotsInAWave;
        Zorvan3D_BaseBoss::LastFrameOfAttack_AnimationEvent();
    }
}

}  // namespace Zorvan3D::inline Entity
