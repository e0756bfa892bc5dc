/*
 * Watches the countdown and carries out the blast when it runs out. CheckOverTime() lights the
 * warning, then marks the time as over and starts a routine that waits, throws the debris, strikes
 * everyone and hides the bomb. That mark also stops the defusing, so nothing can call the blast
 * off during the wait.
 */
#include "enemies/level/nuclear_bomb.h"

#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/props/prop_effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "match/effects/effect_random.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float WARNING_LIGHT_SECONDS = 3.f;
constexpr float BLAST_PITCH = 0.8f;
constexpr float BLAST_FORCE = 5.f;

// Each axis is drawn on its own, so the result lies anywhere in the box between the two corners.
engine::Vector3 RandomBetween(engine::Vector3 least, engine::Vector3 most) {
    engine::RandomStream& random = EffectRandom();
    return {random.Range(least.x, most.x), random.Range(least.y, most.y), random.Range(least.z, most.z)};
}

}  // namespace

void Zorvan3D_NuclearBomb::CheckOverTime() {
    const float passed = engine::Time::Now() - mBeganTime;
    // With the default 50 seconds the light comes on after 47.
    if (passed > _durationsOverTime - WARNING_LIGHT_SECONDS) SetPartShown(_tfmLightingBeforeExplosion, true);
    if (passed <= _durationsOverTime) return;
    // Set before the routine starts: OnFrame() checks it through IsTicking(), so a second blast is
    // never started.
    mIsOverTime = true;
    ShowAndReplay(_psExplosionFX);
    StartRoutine(DestroyAll());
}

engine::Routine Zorvan3D_NuclearBomb::DestroyAll() {
    co_await engine::Seconds(_delayToDestroy);
    PlayPropSound(_audioExplosion, Object(), BLAST_PITCH);
    ThrowDebris();
    KillEveryone();
    SetPartShown(_tfmBody, false);
    SetPartShown(_tfmLightingBeforeExplosion, false);
    SetPartShown(mNavigatorSymbolWhenOutsideCameraView, false);
    Object().SetActive(false);
}

void Zorvan3D_NuclearBomb::ThrowDebris() const {
    for (const auto& debris : _listSmokesBeForced) {
        // The debris is woken before it is pushed, so that its body is already taking part in the
        // physics.
        debris->Object().SetActive(true);
        debris->AddImpulse(RandomBetween(_minForce, _maxForce));
        debris->AddAngularImpulse(RandomBetween(_minTorque, _maxTorque));
    }
}

void Zorvan3D_NuclearBomb::KillEveryone() const {
    const Zorvan3D_DamageInfo blast{.mImmediateDamage = std::numeric_limits<int>::max(),
                                    .mForceOfFightOff = BLAST_FORCE};
    const engine::Vector3 center = Object().Position();
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    // Those in play only: a pooled enemy not yet spawned would die unseen, and drop its loot where it waits.
    for (const auto& enemy : registry->GetListEnemiesInRange(center, engine::INFINITE)) {
        enemy->BeingAttacked(blast, center, enemy->Object().Position() - center);
    }
    // The cause is marked before the blow, so that it is already known when the hero dies of it.
    mHero->SetIsDealthByNuclearBomb(true);
    mHero->BeingAttacked(blast, center, mHero->Object().Position() - center);
}

}  // namespace Zorvan3D::inline Entity
