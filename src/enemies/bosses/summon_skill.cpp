/*
 * Flies a skull along an arc and spawns an enemy where it lands. Setup records both ends and turns
 * the speed into progress per second; OnFrame then advances mInterpolateValue from 0 to 1 and
 * places the skull. Once it is near the target, Land takes over, shows the landed form, waits,
 * spawns the enemy and switches the skull off.
 */
#include "enemies/bosses/summon_skill.h"

#include "enemies/base/enemies_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/effects/decor/object_animation.h"
#include "match/flow/gameplay_manager.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr float LANDING_DISTANCE = 0.25f;
constexpr float ARC_HEIGHT_PER_DISTANCE = 3.5f / 5.f;
constexpr float MAX_ARC_HEIGHT = 42.f;
constexpr float SUMMONING_SECONDS = 1.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_SummonSkill);

void Zorvan3D_SummonSkill::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _templateEffectForSpawnEnemy, _skullTfm, _animationSkull, _trails, _movementSpeed);
    fields.Need(_templateEffectForSpawnEnemy, _skullTfm, _animationSkull, _trails);
}

void Zorvan3D_SummonSkill::OnCreate() {
    mEffectForSpawnEnemy = engine::Instantiate(_templateEffectForSpawnEnemy);
    mEffectForSpawnEnemy->SetActive(false);
}

void Zorvan3D_SummonSkill::OnFirstFrame() {
    _animationSkull->SetValueChangeAnimation();
}

void Zorvan3D_SummonSkill::Setup(EnemyKind kindOfEnemyWillBeSpawned, engine::Vector3 posSpawnEnemy,
                                 int overrideEnemyLevel) {
    mIsSpawnedEnemy = false;
    mKindOfEnemyWillBeSpawned = kindOfEnemyWillBeSpawned;
    mLevelOfEnemyWillBeSpawned = overrideEnemyLevel;
    mOriginalPos = Object().Position();
    mSpawnPosForEnemy = posSpawnEnemy;
    mInterpolateValue = 0.f;
    // The arc is 0.7 of the distance: 20 units give a height of 14, and from 60 units on it stays
    // at 42.
    mParabolHeight = std::min(ReCaculateForParabolHeightBasedOnDistanceToTarget(posSpawnEnemy), MAX_ARC_HEIGHT);
    // A skull set up where it is to land would otherwise divide by nothing; it lands at once instead.
    mStepScale = _movementSpeed / std::max(engine::Distance(mOriginalPos, posSpawnEnemy), LANDING_DISTANCE);
    // A skull that was moved to a new start would otherwise draw a streak from its old place.
    for (const auto& trail : _trails) trail->Clear();
    ShowLanded(false);
}

float Zorvan3D_SummonSkill::ReCaculateForParabolHeightBasedOnDistanceToTarget(engine::Vector3 targetPosition) const {
    return engine::Distance(Object().Position(), targetPosition) * ARC_HEIGHT_PER_DISTANCE;
}

void Zorvan3D_SummonSkill::OnFrame() {
    // Tests the position that the last frame left. The skull stays within this distance from then
    // on, so the flag is what keeps Land from starting again at each frame.
    if (!mIsSpawnedEnemy && engine::Distance(Object().Position(), mSpawnPosForEnemy) <= LANDING_DISTANCE) {
        mIsSpawnedEnemy = true;
        StartRoutine(Land());
    }
    // At speed 25 over 50 units the step scale is 0.5, so the flight takes two seconds. The cap
    // keeps the skull from passing its target.
    mInterpolateValue = std::min(mInterpolateValue + engine::Time::Delta() * mStepScale, 1.f);
    // Zero at both ends and full height halfway. With a height of 14, progress 0.25 gives 4 * 0.25
    // * 0.75 = 0.75 of it, or 10.5.
    const float lift = mParabolHeight * 4.f * mInterpolateValue * (1.f - mInterpolateValue);
    Object().SetPosition(engine::Lerp(mOriginalPos, mSpawnPosForEnemy, mInterpolateValue) + engine::UP * lift);
}

void Zorvan3D_SummonSkill::ShowLanded(bool hasLanded) const {
    _skullTfm->SetActive(!hasLanded);
    _animationSkull->Object().SetActive(hasLanded);
}

engine::Routine Zorvan3D_SummonSkill::Land() {
    co_await engine::NextFrame();
    mEffectForSpawnEnemy->SetPosition(Object().Position());
    mEffectForSpawnEnemy->SetActive(true);
    ShowLanded(true);
    _animationSkull->PlayAnimation();

    co_await engine::Seconds(SUMMONING_SECONDS);
    mEffectForSpawnEnemy->SetActive(false);
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // Asked after the wait, since the match may be won in the meantime; no enemy then comes, but
    // the skull is still put away.
    if (hub->MatchResult() != MatchResult::Win) {
        registry->SpawnEnemy(mKindOfEnemyWillBeSpawned, mSpawnPosForEnemy, true, mLevelOfEnemyWillBeSpawned);
    }
    Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
