#pragma once

#include <deque>
#include <optional>

#include "core/sound/audio_clip_data.h"
#include "core/utils/object_pooling.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Zorvan3D {
class Zorvan3D_FollowTargetGameobject;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseBullet;
class Zorvan3D_BaseEnemy;
class Zorvan3D_BaseHero;
class Zorvan3D_BaseLootItem;
class Zorvan3D_GadgetGear;

// The drone that a gadget brings. While the hero is near it shoots the nearest enemy in sight, in waves, or else flies
// to the pickups, which catch on to it by themselves. With nothing to do it stays put until the hero walks away.
class Zorvan3D_GadgetShowOnGameplay : public engine::Component {
public:
    ENGINE_NESTED_ENUM(State, Attack, FollowHero, PickupItem);
    // The numbers are those of the animator's states.
    ENGINE_NESTED_ENUM(AnimType, None, Idle_UpAndDown, Idle_Glide, RotateAround);

    void Describe(engine::Fields& fields) override;

    void SetupGadget(const Zorvan3D_GadgetGear& gadgetGear);
    // Pickups are visited in this order. One too many is left to the hero.
    void RegisterLootItem(engine::Ref<Zorvan3D_BaseLootItem> lootItem);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void FindBestPriorityForCurrentState();
    bool HasLiveTarget() const;
    engine::Vector3 MuzzlePosition() const;

    void FollowHero();
    void FetchLootItems();
    engine::Routine PauseAtLootItem();
    // Tells whether it is there already.
    bool FlyTo(engine::Vector3 point, float arrivalDistance);
    void ShowSpeedStreak(bool isShow) const;

    void Attack();
    void SpawnBullet(engine::Vector3 direction, engine::Vector3 posSpawn);
    void ResetAttackWave();

    engine::Ref<engine::SceneObject> _tfmPosShoot;
    engine::Ref<engine::SceneObject> _tfmPosShootEffect;
    engine::Ref<engine::SceneObject> _prefabBullet;
    engine::Ref<engine::SceneObject> _prefabShootEffect;
    int _amountBulletsNeedToInit = 5;
    float _speedRotate = 5.f;
    float _maxWaitDurationsForDoAnimation = 8.f;
    float _movementSpeedOfBullet = 300.f;
    // It hovers at the sum of these two. It settles up to 5 off, and must then still be within its follow range.
    engine::Vector3 _offsetFollow{0.f, 25.f, 0.f};
    engine::Vector3 _minPositionRandom{15.f, 0.f, 15.f};
    engine::LayerMask _layerMaskForStaticMap;
    engine::Ref<engine::ParticleSystem> _psEffectWhenMovementSpeedBecomesGreater;
    Zorvan3D_AudioClipData _audioClipHitTarget;

    int mDamage = 0;
    float mAttackRange = 0.f;
    float mMultiShotsInAWave = 0.f;
    float mWaitDurationsForNextShotWave = 0.f;
    float mWaitDurationsForNextShot = 0.f;
    float mFollowRange = 0.f;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<engine::Animator> mAnimator;
    State mCurrentState = State::FollowHero;
    float mBeganTimeRunAnimation = 0.f;

    engine::Ref<Zorvan3D_BaseEnemy> mLockedEnemeyToAttack;
    int mCountAmountOfTimesForShotInAWave = 0;
    float mBeganTimeToWaitForNextAttack = 0.f;
    float mBeganTimeToWaitForNextAttackWave = 0.f;
    Pool<Zorvan3D_BaseBullet> mListBullets;
    Pool<Zorvan3D_FollowTargetGameobject> mListShootEffects;

    std::deque<engine::Ref<Zorvan3D_BaseLootItem>> mQueueLootItems;
    std::optional<engine::Vector3> mFollowPosition;  // the pickup that it is visiting
    bool mIsWaitingToCollectNextLootItem = false;
};

}  // namespace Zorvan3D::inline Entity
