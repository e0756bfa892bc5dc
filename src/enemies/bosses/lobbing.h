#pragma once

#include <optional>
#include "match/effects/effect_pool.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/effects/warning_area_of_explosion.h"
#include "match/projectiles/grenade.h"

namespace Zorvan3D::inline Entity {

// One throw of a boss's explosive, which bursts as soon as it lands.
struct Lob {
    // Without `warnings` the explosive marks its own landing point.
    void Throw(EffectPool<Zorvan3D_Grenade>& explosives, EffectPool<Zorvan3D_WarningAreaOfExplosion>* warnings) const;
    // Shows a flash at the start, which looks along `aim` (when given) and keeps beside `anchor`.
    void Flash(EffectPool<Zorvan3D_FollowTargetGameobject>& flashes, std::optional<engine::Vector3> aim,
               engine::Ref<engine::SceneObject> anchor, float seconds) const;

    engine::Vector3 start;
    engine::Vector3 target;
    Zorvan3D_DamageInfo damage;
    float radius = 0.f;
};

}  // namespace Zorvan3D::inline Entity
