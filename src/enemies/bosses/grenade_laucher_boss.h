/*
 * Declares a boss that throws pooled explosives from its clip events, with one flag carried from
 * clip to clip to choose between grenade and bomb.
 */
#pragma once

#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/lobbing.h"
#include "match/effects/cartridge_case_effect.h"

namespace Zorvan3D::inline Entity {

// Alternates a wave of grenades with a single bomb.
class Zorvan3D_GrenadeLaucherBoss : public Zorvan3D_BaseBoss {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Attack_AnimationEvent() override;
    void LastFrameOfAttack_AnimationEvent() override;
    Zorvan3D_DamageInfo GetDamageInfo() const;
    engine::Vector3 AimOf(const Lob& lob) const;

    // May be unset; a throw then starts at the boss's own position.
    engine::Ref<engine::SceneObject> _tfmPosShoot;
    engine::Ref<engine::SceneObject> _tfmPosShootEffect;
    EffectPool<Zorvan3D_Grenade> _templateGrenade;
    EffectPool<Zorvan3D_FollowTargetGameobject> _templateEffectForLaunchGrenade;
    EffectPool<Zorvan3D_Grenade> _templateBomb;
    EffectPool<Zorvan3D_FollowTargetGameobject> _templateEffectForLaunchBomb;
    EffectPool<Zorvan3D_WarningAreaOfExplosion> _templateEffectForWarningAreaOfExplosion;
    engine::Ref<Zorvan3D_CartridgeCaseEffectGameObject> _psCartridgeCaseEffect;
    float _existDurationForShootEffect = 0.25f;

    // Set at the end of the grenade clip that fills the wave, and cleared at the end of the bomb
    // clip.
    bool mIsAttackingByBomb = false;
};

}  // namespace Zorvan3D::inline Entity
