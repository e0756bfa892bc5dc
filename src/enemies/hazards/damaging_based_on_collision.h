#pragma once

#include "core/records/damage_info.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// A trigger volume that hits the hero, or else any enemy, once for each time that they enter it.
class Zorvan3D_DamagingBasedOnCollision : public engine::Component, public engine::TriggerListener {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _isUsedToDamageHero); }

    void SetDamageInfo(const Zorvan3D_DamageInfo& damageInfo) { mDamageInfo = damageInfo; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool _isUsedToDamageHero = false;

    Zorvan3D_DamageInfo mDamageInfo;
};

}  // namespace Zorvan3D::inline Entity
