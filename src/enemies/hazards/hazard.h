#pragma once

#include <functional>

#include "core/records/damage_info.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseEnemy;
class Zorvan3D_BaseHero;

// Something that hurts those within a radius of it: either the hero or the enemies, as its template says. Walls give
// no cover.
class Hazard : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _isUsedToDamagingHero); }

    bool HurtsHero() const { return _isUsedToDamagingHero; }

protected:
    // Forgets whatever an earlier activation still had pending: an area lit again before its time is up would
    // otherwise go out at the end of the earlier one.
    void Restart();
    // The object is authored at the size of its radius, and this keeps the two in step.
    void Resize(float& radius, float newRadius);
    void PlayParticles() const;

    bool IsWithin(engine::Vector3 point, float radius) const;
    // Each makes its victims bleed first, and does nothing for a hazard of the other side.
    void StrikeEnemiesWithin(float radius, const std::function<void(Zorvan3D_BaseEnemy&)>& strike) const;
    void StrikeHero(const std::function<void(Zorvan3D_BaseHero&)>& strike) const;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    Zorvan3D_DamageInfo mDamageInfo;

private:
    bool _isUsedToDamagingHero = false;
};

}  // namespace Zorvan3D::inline Entity
