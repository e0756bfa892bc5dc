#pragma once

#include "enemies/ranged/ranger_enemy.h"

namespace Zorvan3D::inline Entity {

// A gunman that rolls out of the way of a bullet, and then cannot for a while. Physics moves it during the roll.
class Zorvan3D_NatiiveEnemy : public Zorvan3D_RangerEnemy {
public:
    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    void Resetup() override;
    void SetDodgeState() override;

private:
    void ControlState() override;
    void ChangeCurrentState(State newState) override;
    void DoAnimation(State state, float speedAnim) override;

    void ActiveMovementWhileDodging_AnimationEvent();
    void LastFrameOfDodge_AnimationEvent();

    bool CanDodge() const;
    void Dodge();
    bool IsEndedDodggingState() const;
    void PerformNextStateIfEndedDodggingState();

    float _forceForDodge = 150.f;
    float _cooldownDodge = 8.f;    // seconds from the start of one to the next
    float _dodgeDurations = 0.8f;  // seconds

    float mBeganTimeOfDodge = -engine::INFINITE;
};

}  // namespace Zorvan3D::inline Entity
