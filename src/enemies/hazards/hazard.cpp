/*
 * Holds what the hazards share: clearing an earlier activation, scaling the object with its
 * radius, and striking one side. The side flag is tested inside the two strike methods, so a
 * hazard can call both and only one takes effect.
 */
#include "enemies/hazards/hazard.h"

#include "core/utils/distances.h"
#include "core/utils/particles.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float BLEED_DURATIONS = 0.1f;

void Bleed(const auto& victim) {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnDropBloodEffectByBleedAccordingDirection(victim.GetBodyPosition(), victim.Object().Rotation(),
                                                           BLEED_DURATIONS);
}

// Keeps a radius of zero or less from dividing by zero or shrinking the object to nothing.
float PositiveOrOne(float radius) {
    return radius > 0.f ? radius : 1.f;
}

}  // namespace

void Hazard::Restart() {
    StopAllRoutines();
    if (!mHero) mHero = engine::Find<Zorvan3D_BaseHero>();
}

// Must see the old radius before it is overwritten. Going from 3.5 to 7 doubles the scale, and
// asking for 7 again multiplies it by 1, so a reused object does not keep growing. An object
// without a particle system keeps its scale and only the radius changes.
void Hazard::Resize(float& radius, float newRadius) {
    if (GetComponent<engine::ParticleSystem>()) {
        Object().SetLocalScale(Object().LocalScale() * (PositiveOrOne(newRadius) / PositiveOrOne(radius)));
    }
    radius = newRadius;
}

void Hazard::PlayParticles() const {
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(GetComponent<engine::ParticleSystem>());
}

bool Hazard::IsWithin(engine::Vector3 point, float radius) const {
    return Zorvan3D_GameUtils::IsLessThan_CompareDistance_3D(Object().Position(), point, radius);
}

void Hazard::StrikeEnemiesWithin(float radius, const std::function<void(Zorvan3D_BaseEnemy&)>& strike) const {
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    if (_isUsedToDamagingHero) return;
    // A copy: a hit may summon more.
    for (const auto& enemy : std::vector(registry->ListEnemies())) {
        // Asked afresh for each enemy, after the earlier strikes have run.
        if (!enemy->IsInPlay() || !IsWithin(enemy->Object().Position(), radius)) continue;
        Bleed(*enemy);
        strike(*enemy);
    }
}

// Does not look at distance: the caller tests IsWithin first.
void Hazard::StrikeHero(const std::function<void(Zorvan3D_BaseHero&)>& strike) const {
    if (!_isUsedToDamagingHero || mHero->IsDeath()) return;
    Bleed(*mHero);
    strike(*mHero);
}

}  // namespace Zorvan3D::inline Entity
