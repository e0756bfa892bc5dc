#pragma once

#include "enemies/melee/melee_enemy.h"
#include "match/effects/effect_manager.h"

namespace Zorvan3D::inline Entity {

// Stabs without turning. A swing may hold several stabs, of which only the first to land shakes the camera.
class Zorvan3D_KnifeWeaponEnemy : public Zorvan3D_MeleeEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void CheckHeroInRangeBeforeStartAnimation_AnimationEvent() override { CallOffSwingAtAHeroGoneOrDead(); }
    void Attack_AnimationEvent() override;
    void LastFrameOfAttack_AnimationEvent() override;

    void SpawnDropBloodEffect() const;
    void SpawnForceEffectHitByKnife() const;

    BloodDropKind _bloodDropKind = BloodDropKind::BloodSmallCloseDistanceDrop;

    bool mIsImpact = false;
};

}  // namespace Zorvan3D::inline Entity
