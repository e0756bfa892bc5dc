/*
 * Declares a boss with two alternating skills, built on SkillBoss. The overrides answer for
 * whichever skill is due, and the private shooting methods are reached through the attack event of
 * the clip.
 */
#pragma once

#include "enemies/bosses/lobbing.h"
#include "enemies/bosses/skill_boss.h"
#include "match/effects/cartridge_case_effect.h"
#include "match/projectiles/normal_bullet.h"

namespace Zorvan3D::inline Entity {

// Alternates rings of bullets with grenades that poison the ground.
class Zorvan3D_DancerBoss : public SkillBoss {
public:
    // The order counts: DoSkillAnimation adds the value to FIRST_SKILL_CLIP, so the ring uses that
    // clip and the grenade the next one. Moving an entry changes which clip plays.
    enum class SkillType { ShootAround360Degrees, ShootPoisonGrenade };

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // Callers treat whatever is not a ring as a grenade, so a third skill would need more than a
    // new entry above.
    bool IsRingDue() const { return mCurrentSkill == SkillType::ShootAround360Degrees; }
    const Zorvan3D_SkillInfo& CurrentSkillInfo() const override;
    void AdvanceSkill() override;
    void DoSkillAnimation() override { RequestClip(FIRST_SKILL_CLIP + static_cast<int>(mCurrentSkill)); }
    float SpeedFactorOfClip(State state) override;
    void Attack_AnimationEvent() override;
    Zorvan3D_DamageInfo GetDamageInfo() const;
    void ShootRing();
    void ThrowPoison();

    Zorvan3D_AudioClipData _audioclipForSkill_ShootAround360Degrees;
    Zorvan3D_AudioClipData _audioclipForSkill_ShootPisonTouch;
    engine::Ref<engine::SceneObject> _tfmPosAim;
    engine::Ref<engine::SceneObject> _tfmPosShoot;
    engine::Ref<engine::SceneObject> _tfmPosShootEffect;
    // Despite their names these are pools and not single templates, and the code tests what TakeAt
    // returns before using it.
    EffectPool<Zorvan3D_NormalBullet> _templateNormalBullelt;
    EffectPool<Zorvan3D_Grenade> _templatePoisonGrenade;
    EffectPool<Zorvan3D_FollowTargetGameobject> _templateEffectForShootNormalBullet;
    EffectPool<Zorvan3D_FollowTargetGameobject> _templateEffectForShootPoisonGrenade;
    EffectPool<Zorvan3D_WarningAreaOfExplosion> _templateEffectForWarningAreaOfExplosion;
    engine::Ref<Zorvan3D_CartridgeCaseEffectGameObject> _psCartridgeCaseEffect;
    float _existDurationForEffectOfShootNormalBullet = 1.f;
    float _existDurationForEffectOfShootPoisonGrenade = 0.25f;
    float _movementSpeedOfNormalBullet = 70.f;
    float _offsetDurationsFor_ShootAround360DegreesAnim = 0.f;  // seconds added to the clip
    float _offsetDurationsFor_PoisonGrenadeAnim = 0.f;

    SkillType mCurrentSkill = SkillType::ShootAround360Degrees;
    // Kept as members because CurrentSkillInfo returns a reference to one of them.
    Zorvan3D_SkillInfo mShootAround360DegreesSkillInfo;
    Zorvan3D_SkillInfo mShootPoisonGrenadeSkillInfo;
};

}  // namespace Zorvan3D::inline Entity
