#pragma once

#include "core/utils/object_pooling.h"
#include "enemies/base/base_enemy.h"
#include "match/effects/character_bone.h"
#include "match/effects/follow_target_gameobject.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_NormalBullet;

// A gunman. Before each wave it holds still to aim; then it fires at the hero, or hits him outright at arm's length.
class Zorvan3D_RangerEnemy : public Zorvan3D_BaseEnemy {
public:
    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void CheckForContinuesAttack() override;
    void CheckInvisiblingStateOfHero() override;
    // Only while it attacks: one that left its attack in mid-aim, say when the hero died, would otherwise stand frozen
    // in its aiming pose until it next attacked.
    bool IsHoldingAim() const override { return mIsAimming && mCurrentState == State::Attack; }
    bool CanChangeAnimationSpeed() const override { return true; }

    virtual void FrameForAIMState_AnimationEvent();
    void Attack_AnimationEvent() override;
    void EndReloadAttack_AnimationEvent() override;

    virtual engine::Vector3 GetTargetPosition() const;
    virtual void SpawnBullets();

    engine::SceneObject& Muzzle() const { return *_tfmPosShoot; }
    // From the muzzle, and as far off the target as its accuracy allows.
    engine::Vector3 ShotDirection(engine::Vector3 target) const;
    void Fire(engine::Vector3 target, engine::Vector3 direction);
    void ShowMuzzleFlash(engine::Ref<engine::SceneObject> anchor, engine::Vector3 direction);
    // Within arm's length on the ground plane, where a shot lands without a bullet.
    bool IsHeroPointBlank() const;

    engine::Ref<engine::SceneObject> _tfmPosShoot;

    bool mIsAimming = false;

private:
    void AimTarget();

    engine::Ref<engine::SceneObject> _templateBullet;
    engine::Ref<engine::SceneObject> _templateShootEffect;
    std::vector<Zorvan3D_CharacterBone> _listBoneNeedToAimFollowTarget;
    engine::Ref<engine::SceneObject> _tfmAim;
    engine::Ref<engine::SceneObject> _tfmPosEffectForShoot;
    int _amountInitBullets = 10;
    float _existDurationForShootEffect = 0.25f;        // seconds
    float _movementSpeedOfBullet_CellsInSecond = 3.f;  // world units a physics step, despite its name

    bool mIsFreshlyForAttackState = true;  // the next aim frame starts an aim
    float mBeganTimeToAIM = -engine::INFINITE;
    Pool<Zorvan3D_NormalBullet> mListBullets;
    Pool<Zorvan3D_FollowTargetGameobject> mListShootEffects;
};

}  // namespace Zorvan3D::inline Entity
