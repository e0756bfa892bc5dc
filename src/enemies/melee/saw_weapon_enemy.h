#pragma once

#include "enemies/melee/melee_enemy.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_DamagingArea;

// Its blade cuts once, and then goes on hurting a hero who stays near it.
class Zorvan3D_SawWeaponEnemy : public Zorvan3D_MeleeEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void CheckHeroInRangeBeforeStartAnimation_AnimationEvent() override { CallOffSwingAtAHeroGoneOrDead(); }
    void Attack_AnimationEvent() override;
    void Dealth() override;

    void Cut();
    void ShowCut() const;

    engine::Ref<engine::SceneObject> _tfmPosDropBleed;  // the hero's body serves when there is none
    engine::Ref<Zorvan3D_DamagingArea> _damagingArea;
    float _areaDamaging = 0.f;                  // its radius, in cells
    float _countdownEachTurnForDamaging = 0.f;  // seconds
    float _duration = 0.f;                      // seconds
};

}  // namespace Zorvan3D::inline Entity
