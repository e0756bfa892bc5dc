#pragma once

#include "enemies/ranged/ranger_enemy.h"
#include "match/effects/lines/line_renderer_forward_raycast.h"

namespace Zorvan3D::inline Entity {

// A gunman that aims with a laser and fires straight along its barrel. It stops turning when the laser goes red,
// which is the hero's moment to step aside.
class Zorvan3D_SniperEnemy : public Zorvan3D_RangerEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void FrameForAIMState_AnimationEvent() override;
    void Attack_AnimationEvent() override;
    void EndReloadAttack_AnimationEvent() override;
    void ChangeCurrentState(State newState) override;
    void Dealth() override;
    engine::Vector3 GetTargetPosition() const override;

    void HideLaser() const;

    engine::Ref<Zorvan3D_LineRendererForwardRaycast> _customLineRenderer;
    Zorvan3D_AudioClipData _audioClipAIM;
};

}  // namespace Zorvan3D::inline Entity
