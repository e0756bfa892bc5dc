#pragma once

#include "enemies/base/base_enemy.h"

namespace Zorvan3D::inline Entity {

// An enemy that never leaves its place. It attacks in waves once it has seen the hero and come round to face him.
// Poison is the only adverse effect that touches it.
class Zorvan3D_IdleEnemy : public Zorvan3D_BaseEnemy {
public:
    using Zorvan3D_BaseEnemy::BeingAttacked;

    void Describe(engine::Fields& fields) override;

    void Resetup() override;
    void SetupToChaseTargetIfTeammateBeingAttacked() override;
    void BeingAttacked(Zorvan3D_DamageInfo damageInfo) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

    void ChangeCurrentState(State newState) override;
    void CheckForStateOfDetectingTarget() override;
    void ActivateForAdverceEffect(const AdverseEffect& adverseEffect) override;
    void Dealth() override;

    virtual void ControlTurretState();
    virtual void CheckForStateOfLockingTargetToAttack();
    virtual void AimTarget() = 0;
    virtual void DealthEffect() = 0;

    // On the ground plane.
    bool IsHeroWithin(float distance) const;
    bool IsReadyToAttack() const { return mIsAllowToContinueAttack && mIsLockedTargetToAttack; }
    // Counts a pass of the attack clip, and tells whether it has ended the wave. If so, the hero is forgotten.
    bool CountAttack();
    // Looks for the hero again, and falls back to idling after a while if he is gone.
    void LookAgain();
    virtual void FallBackToIdle() = 0;

    float _aimRotationSpeed = 1.5f;
    float _maxAngleToAllowTurretCanLockTarget = 30.f;  // degrees to either side

    bool mIsLockedTargetToAttack = false;

private:
    engine::Ref<engine::SceneObject> _tfmEye;  // on the part that turns
    float _waitDurationsForSwitchToIdleState = 1.5f;
    float _heightSize = 25.f;
    float _widthSize = 20.f;
    Zorvan3D_AudioClipData _audioClipIfBeDestroyed;
};

}  // namespace Zorvan3D::inline Entity
