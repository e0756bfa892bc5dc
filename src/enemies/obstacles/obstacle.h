#pragma once

#include "core/config/level/obstacle_configurations.h"
#include "core/records/damage_info.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// The base of the traps, which hurt only the hero. It takes its damage and its rhythm from a configuration, and holds
// a delay before the first strike, so that neighbours need not strike together.
class Zorvan3D_Obstacle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override { Setup(); }
    void OnFirstFrame() override;
    virtual void Setup();
    void HitHero() const;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    int mAmountAttacksInAWave = 1;
    // In seconds.
    float mWaitForNextAttack = 1.f;
    float mWaitForNextAttackWave = 1.f;
    float mAttackDurations = 0.f;
    bool mIsDoneForWaitToStart = false;  // never, without a configuration

private:
    engine::Routine WaitToStart();

    engine::Ref<Zorvan3D_ObstacleConfigurations> _obstacleConfigurations;
    int _levelOfObstacle = 0;  // one that the configuration lacks has no damage
    float _waitDurationsToStart = 0.f;
    bool _isRandomWaitDurationsToStart = false;
    float _minWaitDurationsToStart = 1.f;
    float _maxWaitDurationsToStart = 3.f;

    Zorvan3D_DamageInfo mHit;
};

}  // namespace Zorvan3D::inline Entity
