#pragma once

#include "core/utils/object_pooling.h"
#include "enemies/base/base_enemy.h"
#include "match/projectiles/base_bullet.h"

namespace Zorvan3D::inline Entity {

// An enemy that lobs things at the spot where the hero stands, over any cover. It keeps its distance, and runs to a
// fresh spot when he comes too close.
class ThrowerEnemy : public Zorvan3D_BaseEnemy {
public:
    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

protected:
    // One that is not at home on the edge of its range throws only from strictly within it.
    ThrowerEnemy(float arrivalDistance, bool isAtHomeOnTheEdge)
        : mArrivalDistance(arrivalDistance), mIsAtHomeOnTheEdge(isAtHomeOnTheEdge) {}

    void OnFirstFrame() override;
    void EndReloadAttack_AnimationEvent() override;

private:
    void ChaseTargetWhenJustDetected() override;
    void Attack_AnimationEvent() override;
    void GetGrenade_AnimationEvent();

    // The least distance is drawn afresh at every call.
    bool CanAttack() const;
    engine::Routine GetPositionToAvoidAttackerForContinuesAttack();

    engine::Ref<engine::SceneObject> _templateProjectile;
    engine::Ref<engine::SceneObject> _tfmGrenadeFake;  // the one in its hand
    engine::Ref<engine::SceneObject> _tfmPosThrow;
    // The warrior's spear is set up under these grenade names too, and takes the grenade's lifetime when given none.
    int _amountInitGrenade = 3;
    float _minDistanceToTargetForCanAttack = 18.f;
    float _waitDurationsUntilExplosionForGrenade = 1.f;  // seconds on the ground

    float mArrivalDistance;
    bool mIsAtHomeOnTheEdge;
    bool mIsNeedToFindNewPosition = true;
    std::optional<engine::Vector3> mNewDestination;  // none until one is chosen: the origin is no spot to arrive at
    Pool<Zorvan3D_BaseBullet> mListGrenades;
};

// Throws grenades.
class Zorvan3D_ExplosiveEnemy : public ThrowerEnemy {
public:
    Zorvan3D_ExplosiveEnemy() : ThrowerEnemy(OFFSET_FOR_NEW_DESTINATION, true) {}

private:
    static constexpr float OFFSET_FOR_NEW_DESTINATION = 3.f;
};

// Hurls spears, and does not break off a wave for a hero who turns invisible. It waits for the hero's revival as every
// enemy does, since one that his death had stopped would otherwise stand for good after he came back; and in attack it
// resumes a clip that a freeze paused, which would otherwise hold for good.
class Zorvan3D_WarriorEnemy : public ThrowerEnemy {
public:
    Zorvan3D_WarriorEnemy() : ThrowerEnemy(OFFSET_FOR_NEW_DESTINATION, false) {}

private:
    static constexpr float OFFSET_FOR_NEW_DESTINATION = 5.f;

    void OnFirstFrame() override;
    void CheckInvisiblingStateOfHero() override {}
    void EndReloadAttack_AnimationEvent() override;
};

}  // namespace Zorvan3D::inline Entity
