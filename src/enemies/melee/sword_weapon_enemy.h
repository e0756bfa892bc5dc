#pragma once

#include "enemies/melee/melee_enemy.h"

namespace Zorvan3D::inline Entity {

// Follows the hero round all through its swing, and runs after him as soon as it misses.
class Zorvan3D_SwordWeaponEnemy : public Zorvan3D_MeleeEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void CheckHeroInRangeBeforeStartAnimation_AnimationEvent() override;
    void Attack_AnimationEvent() override;
    void EndReloadAttack_AnimationEvent() override;

    void ShowSplashEffect(bool isShow) const;

    engine::Ref<engine::SceneObject> tfmSplashAttack;
};

}  // namespace Zorvan3D::inline Entity
