/*
 * Runs the fence's cycle of warning, strike and rest, driven by timestamps that OnFrame compares
 * with the clock. WarnAndAttack holds the warning and then calls Attack, which opens the damage
 * window and already books its end and the next warning. While the window is open, Damage casts a
 * ray between the posts at intervals, until EndAttack closes it. No warning or strike comes before
 * the base class has raised mIsDoneForWaitToStart.
 */
#include "enemies/obstacles/electric_fence.h"

#include "core/utils/particles.h"
#include "enemies/props/prop_effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_ElectricFence);

namespace {

constexpr int PREPARED_STRIKES = 2;
constexpr int MOST_STRIKES = 1000;

}  // namespace

void Zorvan3D_ElectricFence::Describe(engine::Fields& fields) {
    Zorvan3D_Obstacle::Describe(fields);
    ENGINE_FIELDS(fields, _tfmStartPoint, _tfmEndPoint, _layerMaskHero, _templateStrikeFX, _damagingEffect,
                  _amountStrikeEffectWillBeSpawned, _followDurationsForDamagingEffect, _delayNextStrikeEffect,
                  _delayDamagging, _durationsToShowWarningEffects);
    ENGINE_FIELDS(fields, _listPSEffects_BeganLaunchingEletric, _listPSEffects_LaunchingEletric,
                  _listPSEffects_EndLaunchingEletric, _warningLineEffect, _audioClipHitTarget);
    fields.Need(_tfmStartPoint, _tfmEndPoint, _templateStrikeFX, _damagingEffect, _listPSEffects_BeganLaunchingEletric,
                _listPSEffects_LaunchingEletric, _listPSEffects_EndLaunchingEletric, _warningLineEffect);
}

void Zorvan3D_ElectricFence::OnFirstFrame() {
    Zorvan3D_Obstacle::OnFirstFrame();
    Zorvan3D_ObjectPooling::Init(_templateStrikeFX, PREPARED_STRIKES, mListStrikeEffects);
    SetPartShown(_damagingEffect, false);
    // The line gets its ends only here, while Damage reads the posts afresh at each tick.
    _warningLineEffect->SetPositions({_tfmStartPoint->Position(), _tfmEndPoint->Position()});
}

void Zorvan3D_ElectricFence::OnFrame() {
    if (!mIsDoneForWaitToStart) return;
    const float now = engine::Time::Now();
    if (now > mBeganTimeForCurrentAttackWave && now > mBeganTimeForCurrentAttack) WarnAndAttack();
    // Attack may have opened the window a moment ago, so the first tick can fall in the very frame
    // of the strike.
    if (!mIsAllowDamagging) return;
    if (now > mBeganTimeForDamagging) Damage();
    if (now > mBeganTimeForDamaggingWave) EndAttack();
}

void Zorvan3D_ElectricFence::WarnAndAttack() {
    // The exchange returns the old flag, so the effects and the start time are set once per
    // warning; Attack lowers the flag for the next one.
    if (!std::exchange(mIsWaitingForShowWarningEffects, true)) {
        std::ranges::for_each(_listPSEffects_BeganLaunchingEletric, ShowAndReplay);
        mBeganTimeForShowWarningEffects = engine::Time::Now();
    }
    if (engine::Time::Now() - mBeganTimeForShowWarningEffects > _durationsToShowWarningEffects) Attack();
}

void Zorvan3D_ElectricFence::Attack() {
    mIsWaitingForShowWarningEffects = false;
    mIsAllowDamagging = true;
    PlayPropSound(_audioClipHitTarget, Object());
    for (int order = 0; order < _amountStrikeEffectWillBeSpawned; ++order) StartRoutine(SpawnStrikeEffect(order));
    ControlShowLaunchingEffect(true);

    mBeganTimeForDamaggingWave = engine::Time::Now() + mAttackDurations;
    // This wait runs from the end of the strike, the wave's from its start, and the later one
    // wins. With strikes of 2 s, a wait of 1 s and a wave wait of 5 s, a strike at 10 s ends at
    // 12; the next warning may come after 13, or after 15 if the strike closed its wave.
    mBeganTimeForCurrentAttack = mBeganTimeForDamaggingWave + mWaitForNextAttack;
    if (++mCountAmountAttacksInAWave < mAmountAttacksInAWave) return;
    mCountAmountAttacksInAWave = 0;
    mBeganTimeForCurrentAttackWave = engine::Time::Now() + mWaitForNextAttackWave;
}

void Zorvan3D_ElectricFence::Damage() {
    // Booked before the ray is cast, so a miss also costs a full delay.
    mBeganTimeForDamagging = engine::Time::Now() + _delayDamagging;
    const engine::Vector3 start = _tfmStartPoint->Position();
    const engine::Vector3 span = _tfmEndPoint->Position() - start;
    if (!engine::Raycast(start, span, engine::Length(span), _layerMaskHero)) return;
    HitHero();
    _damagingEffect->Object().SetActive(true);
    _damagingEffect->Setup(&mHero->Object(), _followDurationsForDamagingEffect, mHero->GetOffsetToBodyPosition());
}

void Zorvan3D_ElectricFence::EndAttack() {
    mIsAllowDamagging = false;
    ControlShowLaunchingEffect(false);
    std::ranges::for_each(_listPSEffects_EndLaunchingEletric, ShowAndReplay);
}

void Zorvan3D_ElectricFence::ControlShowLaunchingEffect(bool isTurnOn) {
    for (const auto& effect : _listPSEffects_LaunchingEletric) {
        Zorvan3D_GameUtils::ControlEnableEmissionModule(effect, isTurnOn);
    }
    _warningLineEffect->SetEnable(!isTurnOn);
}

engine::Routine Zorvan3D_ElectricFence::SpawnStrikeEffect(int order) {
    // With the default delay, order 0 does not wait and order 1 comes 0.15 s later.
    co_await engine::Seconds(_delayNextStrikeEffect * static_cast<float>(order));
    const auto strike = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateStrikeFX, mListStrikeEffects, MOST_STRIKES);
    if (strike) strike->Setup(_tfmStartPoint, _tfmEndPoint, mAttackDurations);
}

}  // namespace Zorvan3D::inline Entity
