/*
 * Starts a hazard whose first turn is due at once, and shows a hit effect on the hero before each
 * turn's damage reaches him.
 */
#include "enemies/hazards/damaging_area.h"

#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_DamagingArea);

void Zorvan3D_DamagingArea::Activate(const Zorvan3D_DamageInfo& damageInfo, float burnRadius,
                                     float countdownTimeForDamaigng, float duration) {
    Object().SetActive(true);
    // Set directly and not through Resize, so the object keeps its scale whatever radius the owner
    // gives.
    _burnRadius = burnRadius;
    // Zero makes the turn due now, and OnFrame waits until the clock has passed that moment.
    Begin(damageInfo, {.firstTurn = 0.f, .countdown = countdownTimeForDamaigng, .duration = duration});
}

void Zorvan3D_DamagingArea::HurtHero(Zorvan3D_BaseHero& hero) const {
    constexpr float HIT_EFFECT_DURATIONS = 0.5f;
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnStrongForceEffectHitByMeeleeDamage(&hero.Object(), hero.GetOffsetToBodyPosition(),
                                                     HIT_EFFECT_DURATIONS);
    LastingHazard::HurtHero(hero);
}

}  // namespace Zorvan3D::inline Entity
