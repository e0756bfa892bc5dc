/*
 * Runs the defusing of the bomb: each frame, while the bomb still ticks, the hero's distance
 * either adds to the time of the current stage or sets it back to zero. The count of completed
 * stages drives the rest: it picks the clock in use, raises the alarm among the enemies once it
 * leaves zero, and ends the defusal at four. Two flags, one for defused and one for time run out,
 * decide through IsTicking() whether OnFrame() still does anything, so the first to be set settles
 * the outcome.
 */
#include "enemies/level/nuclear_bomb.h"

#include "enemies/base/enemies_manager.h"
#include "enemies/base/line_of_sight.h"
#include "enemies/props/prop_effects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/effects/effect_manager.h"
#include "match/effects/effect_random.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_NuclearBomb);

namespace {

constexpr int DIGITS = 10;
constexpr float DIGIT_STRETCH = 1.25f;
constexpr float DIGIT_STRETCH_SECONDS = 0.1f;
constexpr float TICK_PITCH = 1.25f;
// Past this share of a stage the digits slow down, like a wheel about to stop.
constexpr float SLOWING_PROGRESS = 0.6f;
constexpr float SLOWING_SECONDS = 0.25f;

// A digit can change 0.05 seconds after the last one, while a bounce lasts 0.2, so a bounce still
// running is completed and the scale put back to 1 first. Otherwise two sequences would pull at
// the same scale.
void Bounce(engine::SceneObject& digit) {
    engine::CompleteTweens(&digit);
    digit.SetLocalScale(engine::Vector3(1.f));
    engine::Sequence(&digit)
        .Append(engine::TweenScale(&digit, engine::Axis::Y, DIGIT_STRETCH, DIGIT_STRETCH_SECONDS))
        .Append(engine::TweenScale(&digit, engine::Axis::Y, 1.f, DIGIT_STRETCH_SECONDS));
}

}  // namespace

void Zorvan3D_NuclearBomb::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _durationsOverTime, _delayToDestroy, _radiusToCanDefuse, _imgStages, _listTextClocks,
                  _tfmCanvasUI, _tfmBody, _tfmLightingBeforeExplosion, _psExplosionFX, _psWarningEffect,
                  _psCountingEffect, _psDefusedEffect);
    ENGINE_FIELDS(fields, _listSmokesBeForced, _minForce, _maxForce, _minTorque, _maxTorque, _passedColor,
                  _defusingColor, _justNotDefusedColor, _audioExplosion, _audioCounting, _audioWarning);
    fields.Need(_imgStages, _listTextClocks, _tfmCanvasUI, _tfmBody, _tfmLightingBeforeExplosion, _psExplosionFX,
                _psWarningEffect, _psCountingEffect, _psDefusedEffect, _listSmokesBeForced);
}

void Zorvan3D_NuclearBomb::OnFirstFrame() {
    // The countdown is measured from this first frame, not from creation. The digits may change as
    // soon as the time moves past the same moment.
    mNextTimeToChangeText = mBeganTime = engine::Time::Now();
    mHero = engine::Find<Zorvan3D_BaseHero>();
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->UpdateDefusalBombRemainingTime(_durationsOverTime, false);
    const auto effects = Zorvan3D_EffectManager::Instance;
    mNavigatorSymbolWhenOutsideCameraView = effects->InitAndGetNavigatorSymbolForNuclearBomb();
}

// Once the blast is on its way, the bomb can no longer be defused: a win declared in the second before it would be
// followed by the death of everyone.
void Zorvan3D_NuclearBomb::OnFrame() {
    if (IsTicking()) DefuseBomb();
    if (IsTicking()) CheckOverTime();
}

// A defused bomb's marker stays hidden, and its canvas with it. The canvas takes the camera's pitch and no turn of its
// own, so that it faces the camera whichever way the bomb is set down.
void Zorvan3D_NuclearBomb::OnAfterFrame() {
    if (mIsDefused) return;
    mNavigatorSymbolWhenOutsideCameraView->PointAt(Object().Position());
    if (const auto camera = engine::Camera::Main()) {
        _tfmCanvasUI->SetEulerAngles({camera->Object().EulerAngles().x, 0.f, 0.f});
    }
}

void Zorvan3D_NuclearBomb::DefuseBomb() {
    // The count grows at the end of AdvanceStage(), so these two checks answer a completed stage
    // on the next frame. The flag keeps the alarm to a single call.
    if (mCountCompletedDefusalBombStages > 0 && !mIsNoticedToAllEnemies) NoticeToAllEnemiesIfDefusingBomb();
    if (mCountCompletedDefusalBombStages == MAX_DEFUSAL_BOMB_STAGES) return SetupWhenCompletedToDefuseBomb();
    const bool isInReach = GroundDistance(Object().Position(), mHero->Object().Position()) <= _radiusToCanDefuse;
    isInReach && !mHero->IsDeath() ? AdvanceStage() : ResetStage();  // a fallen hero defuses nothing
}

void Zorvan3D_NuclearBomb::AdvanceStage() {
    SetPartShown(_tfmCanvasUI, true);
    SetStageTime(mPassTimeOfCurrentState + engine::Time::Delta());
    UpdateCurrentTextClocks();
    // The stage ends on the first frame past 4.2 seconds, and what it ran over is dropped: the
    // next one starts from 0, so four stages take at least 16.8 seconds.
    if (mPassTimeOfCurrentState <= DURATIONS_FOR_EACH_DEFUSAL_BOMB_STAGE) return;

    // The colour must be set before the count grows, because CurrentClock() picks the clock by
    // that count.
    if (const auto clock = CurrentClock()) clock->SetColor(_passedColor);
    ++mCountCompletedDefusalBombStages;
    SetStageTime(0.f);
    ShowAndReplay(_psCountingEffect);
}

// Only the stage under way is lost. With two stages done and 3 seconds into the third, the count
// stays at 2 and the third starts again from 0.
void Zorvan3D_NuclearBomb::ResetStage() {
    SetStageTime(0.f);
    if (const auto clock = CurrentClock()) {
        clock->SetText("-");
        clock->SetColor(_justNotDefusedColor);
    }
}

// Every change of the stage's time goes through here, so that the filled image keeps in step with
// it: 2.1 of 4.2 seconds fills half.
void Zorvan3D_NuclearBomb::SetStageTime(float seconds) {
    mPassTimeOfCurrentState = seconds;
    _imgStages->SetFillAmount(StageProgress());
}

// Null once the count has passed the end of the list, so callers must check it.
engine::Ref<engine::Text> Zorvan3D_NuclearBomb::CurrentClock() const {
    if (mCountCompletedDefusalBombStages >= std::ssize(_listTextClocks)) return nullptr;
    return _listTextClocks[mCountCompletedDefusalBombStages];
}

void Zorvan3D_NuclearBomb::UpdateCurrentTextClocks() {
    const auto clock = CurrentClock();
    if (!clock || engine::Time::Now() <= mNextTimeToChangeText) return;
    clock->SetText(std::to_string(EffectRandom().Range(0, DIGITS)));
    clock->SetColor(_defusingColor);
    Bounce(clock->Object());
    PlayPropSound(_audioCounting, Object(), TICK_PITCH);

    // The stage's time may already be past 4.2 here, since AdvanceStage() tests it only
    // afterwards; hence the clamp. Up to 0.6 the digits change every 0.05 seconds. At 0.7 the wait
    // becomes 0.05 + 0.7 * 0.25 = 0.225 seconds, and at the end of the stage 0.3.
    const float progress = engine::Clamp01(StageProgress());
    const float slowing = progress > SLOWING_PROGRESS ? progress * SLOWING_SECONDS : 0.f;
    mNextTimeToChangeText = engine::Time::Now() + MIN_COUNTDOWN_DURATIONS_TO_CHANGE_TEXT + slowing;
}

void Zorvan3D_NuclearBomb::NoticeToAllEnemiesIfDefusingBomb() {
    mIsNoticedToAllEnemies = true;
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    StartRoutine(registry->NoticeToAllEnemiesStartToChaseHero());
    ShowAndReplay(_psWarningEffect);
    PlayPropSound(_audioWarning, Object());
}

void Zorvan3D_NuclearBomb::SetupWhenCompletedToDefuseBomb() {
    mIsDefused = true;
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->SetIsBombDefusedSuccessfully(true);
    hub->UpdateDefusalBombRemainingTime(_durationsOverTime, true);
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    // With an enemy still alive the result is left open here, and the hub has only been told that
    // the bomb is defused.
    if (!registry->HasAliveEnemyInTheMatch()) hub->UpdateMatchResult(MatchResult::Win);
    SetPartShown(_psWarningEffect, false);
    SetPartShown(_imgStages, false);
    SetPartShown(_tfmCanvasUI, false);
    SetPartShown(_tfmLightingBeforeExplosion, false);
    SetPartShown(mNavigatorSymbolWhenOutsideCameraView, false);
    SetPartShown(_psDefusedEffect, true);
}

}  // namespace Zorvan3D::inline Entity
