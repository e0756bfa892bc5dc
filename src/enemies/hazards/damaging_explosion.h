#pragma once

#include "enemies/hazards/hazard.h"

namespace Zorvan3D::inline Entity {

// A blast, which after its delay hits everything of one side within its radius once, and throws enemies back.
class Zorvan3D_DamagingExplosion : public Hazard {
public:
    void Describe(engine::Fields& fields) override;

    // Its object must be active. Even without a delay the blast comes a frame later.
    void Activate(const Zorvan3D_DamageInfo& damageInfo, float explosionRadius);

private:
    engine::Routine Explode();
    void HitAllInReach() const;
    void BonusWeaponAttributesOfHero() const;

    float _delayDurations = 0.f;
    float _explosionRadius = 3.5f;
    bool _autoDisableAfterExploded = false;
    float _durationsToDisableAfterExploded = 1.f;
    engine::Ref<engine::SceneObject> _tfmObjectBeDisabledAfterExploded;  // shown during the delay
};

}  // namespace Zorvan3D::inline Entity
