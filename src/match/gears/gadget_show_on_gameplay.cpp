/*
 * Drives the drone as a state machine that advances once per physics step. Each step runs the
 * handler of the current state, and the state changes only in FindBestPriorityForCurrentState,
 * which the handlers call once a flight, a pickup visit or a wave of shots is over. FlyTo is the
 * one place that moves the drone, for following and for fetching alike. The frame callback works
 * apart from this and only varies the idle animation. SetupGadget supplies the damage, ranges and
 * waits that the states rely on; until then they are zero.
 */
#include "match/gears/gadget_show_on_gameplay.h"

#include "core/utils/aiming.h"
#include "core/utils/distances.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/base/line_of_sight.h"
#include "enemies/loot/base_loot_item.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "match/effects/effect_random.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/gears/gear_kinds.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/base_bullet.h"

namespace Zorvan3D::inline Entity {
namespace {

using namespace Zorvan3D_GameUtils;

constexpr float OFFSET_DISTANCE_TO_HERO = 5.f;
constexpr float OFFSET_DISTANCE_TO_LOOT_ITEM = 10.f;
constexpr float DELAY_DURATIONS_TO_COLLECT_LOOT_ITEM = 1.1f;
constexpr int MAX_LOOT_ITEMS = 100;
constexpr float STREAK_DISTANCE = 60.f;
// Its pace is the share of the gap that it closes in a second, and grows with the gap.
constexpr float GAP_FOR_UNIT_PACE = 10.f;
// The floor keeps a nearly closed gap closing: a gap of 0.5 would give a pace of 0.05 and is
// raised to 0.1. The ceiling below is reached from a gap of 42 on.
constexpr float MIN_PACE = 0.1f;
constexpr float MAX_PACE = 4.2f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_GadgetShowOnGameplay);

void Zorvan3D_GadgetShowOnGameplay::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmPosShoot, _tfmPosShootEffect, _prefabBullet, _prefabShootEffect, _amountBulletsNeedToInit,
                  _speedRotate, _maxWaitDurationsForDoAnimation, _movementSpeedOfBullet, _offsetFollow,
                  _minPositionRandom, _layerMaskForStaticMap, _psEffectWhenMovementSpeedBecomesGreater,
                  _audioClipHitTarget);
    // Without a muzzle of its own it shoots from its middle.
    fields.Need(_tfmPosShootEffect, _prefabBullet, _prefabShootEffect, _psEffectWhenMovementSpeedBecomesGreater);
}

void Zorvan3D_GadgetShowOnGameplay::SetupGadget(const Zorvan3D_GadgetGear& gadgetGear) {
    mDamage = engine::ToInt(gadgetGear.Damage());
    mFollowRange = gadgetGear.FollowRange();
    mAttackRange = gadgetGear.AttackRange();
    mMultiShotsInAWave = gadgetGear.MultiShotsInAWave();
    mWaitDurationsForNextShotWave = gadgetGear.WaitDurationsForNextShotWave();
    mWaitDurationsForNextShot = gadgetGear.WaitDurationsForNextShot();
}

void Zorvan3D_GadgetShowOnGameplay::RegisterLootItem(engine::Ref<Zorvan3D_BaseLootItem> lootItem) {
    if (Count(mQueueLootItems) <= MAX_LOOT_ITEMS) mQueueLootItems.push_back(lootItem);
}

void Zorvan3D_GadgetShowOnGameplay::OnFirstFrame() {
    mHero = engine::Find<Zorvan3D_BaseHero>();
    mAnimator = GetComponent<engine::Animator>();
    _psEffectWhenMovementSpeedBecomesGreater->Object().SetActive(false);
    Zorvan3D_ObjectPooling::Init(_prefabBullet, _amountBulletsNeedToInit, mListBullets);
    Zorvan3D_ObjectPooling::Init(_prefabShootEffect, _amountBulletsNeedToInit, mListShootEffects);
}

// Its materials stay as they are: the engine's lit material has no gloss, metal or reflections to take away.
void Zorvan3D_GadgetShowOnGameplay::OnFrame() {
    // Despite its name, mBeganTimeRunAnimation holds the time of the next change. It starts at
    // zero, so the first pick comes almost at once.
    if (!mAnimator || engine::Time::Now() <= mBeganTimeRunAnimation) return;
    // None is left out, so an idle is always playing after the first pick, though the same one may
    // be picked twice in a row.
    static constexpr std::array IDLES{AnimType::Idle_UpAndDown, AnimType::Idle_Glide, AnimType::RotateAround};
    mAnimator->SetInteger(engine::Animator::STATE_PARAMETER, static_cast<int>(EffectRandom().Pick(IDLES)));
    // With the default of 8 the next change comes between 4 and 8 seconds from now.
    mBeganTimeRunAnimation = engine::Time::Now() + EffectRandom().Range(_maxWaitDurationsForDoAnimation / 2.f,
                                                                        _maxWaitDurationsForDoAnimation);
}

// Without a hero to keep beside, it keeps still and shoots nothing.
void Zorvan3D_GadgetShowOnGameplay::OnPhysicsStep() {
    if (!mHero) return;
    switch (mCurrentState) {
        case State::Attack:
            return Attack();
        case State::FollowHero:
            return FollowHero();
        case State::PickupItem:
            return FetchLootItems();
    }
}

// Checks in falling priority: return to a hero beyond the follow range, then shoot a live target
// in attack range, then fetch pickups if the hero allows it. When none applies the state stays as
// it was, so callers can't count on a change.
void Zorvan3D_GadgetShowOnGameplay::FindBestPriorityForCurrentState() {
    const auto enemies = Zorvan3D_EnemiesManager::Instance;
    // A new target is sought only when the locked one is gone or dead, so the drone doesn't switch
    // between enemies while its target lives.
    if (enemies && !HasLiveTarget()) {
        mLockedEnemeyToAttack =
            enemies->GetTargetEnemy(mAttackRange, MuzzlePosition(), WeaponKind::SMG, _layerMaskForStaticMap);
    }
    const auto distanceTo = [this](const engine::Component& other) {
        return GroundDistance(Object().Position(), other.Object().Position());
    };
    if (distanceTo(*mHero) > mFollowRange) {
        mCurrentState = State::FollowHero;
        // Dropping the lock makes the next check search afresh from wherever the drone is by then,
        // instead of holding on to an enemy near the old spot.
        mLockedEnemeyToAttack = nullptr;
    } else if (HasLiveTarget() && distanceTo(*mLockedEnemeyToAttack) <= mAttackRange) {
        mCurrentState = State::Attack;
    } else if (!mQueueLootItems.empty() && mHero->IsAllowedGaggetCollectLootItems()) {
        mCurrentState = State::PickupItem;
        mLockedEnemeyToAttack = nullptr;
    }
}

bool Zorvan3D_GadgetShowOnGameplay::HasLiveTarget() const {
    return mLockedEnemeyToAttack && !mLockedEnemeyToAttack->IsDeath();
}

void Zorvan3D_GadgetShowOnGameplay::FollowHero() {
    // With the default offsets the goal is the hero's position plus (15, 25, 15). It is computed
    // anew in each step, so the flight tracks a moving hero, and nothing else is considered until
    // the drone is within 5 of it.
    if (!FlyTo(mHero->Object().Position() + _offsetFollow + _minPositionRandom, OFFSET_DISTANCE_TO_HERO)) return;
    FindBestPriorityForCurrentState();
    RotateGameObject_OnlyAxisY(&Object(), mHero->Object().Forward(), _speedRotate);
}

// It finishes the flight to the pickup that it has taken from the queue, also the last one: if an empty queue stopped
// it on the way, it would never reach a lone pickup, and the next one would send it to the old spot.
void Zorvan3D_GadgetShowOnGameplay::FetchLootItems() {
    if (!mFollowPosition) {
        if (mQueueLootItems.empty()) return FindBestPriorityForCurrentState();
        const auto lootItem = mQueueLootItems.front();
        mQueueLootItems.pop_front();
        // A pickup that has gone or been deactivated since it was queued costs one step: the next
        // step takes the next entry.
        if (!lootItem || !lootItem->Object().IsActive()) return;
        // The position is copied, so the flight goes on to this spot even if the pickup is
        // collected or moves on the way.
        mFollowPosition = lootItem->Object().Position();
    }
    // Once arrived, FlyTo returns true in every step, so without the flag each step of the pause
    // would start another routine.
    if (FlyTo(*mFollowPosition, OFFSET_DISTANCE_TO_LOOT_ITEM) && !mIsWaitingToCollectNextLootItem) {
        StartRoutine(PauseAtLootItem());
    }
}

// Ends a visit after a wait of 1.1 seconds. Between taking a pickup from the queue and this point
// no priority check runs, so neither a distant hero nor an enemy interrupts the visit.
engine::Routine Zorvan3D_GadgetShowOnGameplay::PauseAtLootItem() {
    mIsWaitingToCollectNextLootItem = true;
    co_await engine::Seconds(DELAY_DURATIONS_TO_COLLECT_LOOT_ITEM);
    mIsWaitingToCollectNextLootItem = false;
    // Clearing the position lets FetchLootItems take the next entry; while it is set, the queue
    // isn't touched.
    mFollowPosition.reset();
    FindBestPriorityForCurrentState();
}

bool Zorvan3D_GadgetShowOnGameplay::FlyTo(engine::Vector3 point, float arrivalDistance) {
    const engine::Vector3 position = Object().Position();
    const float gap = GroundDistance(position, point);
    // This comes before the arrival test so that the step of arrival also updates the streak.
    ShowSpeedStreak(gap > STREAK_DISTANCE);
    if (IsLessThan_CompareDistance_3D(position, point, arrivalDistance)) return true;
    const float pace = engine::Clamp(gap / GAP_FOR_UNIT_PACE, MIN_PACE, MAX_PACE);
    // The step is a share of the remaining way, so it shrinks near the goal and needs an arrival
    // distance to end. A gap of 20 gives a pace of 2, which over a step of 0.02 seconds covers 4
    // percent of the way.
    Object().SetPosition(engine::Lerp(position, point, pace * engine::Time::Delta()));
    RotateGameObjectFollowTarget_OnlyAxisY(&Object(), point, _speedRotate);
    return false;
}

void Zorvan3D_GadgetShowOnGameplay::ShowSpeedStreak(bool isShow) const {
    const auto streak = _psEffectWhenMovementSpeedBecomesGreater;
    // Hiding only ends the loop and leaves the object active.
    streak->SetLoop(isShow);
    if (!isShow) return;
    streak->Object().SetActive(true);
    streak->Play();
}

}  // namespace Zorvan3D::inline Entity
