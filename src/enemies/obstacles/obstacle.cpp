/*
 * Loads damage and timing from the configuration on creation, then lets a routine raise
 * mIsDoneForWaitToStart once the delay is over. The flag holds nothing back by itself: a derived
 * class has to read it. HitHero deals the damage gathered in Setup to the hero found on the first
 * frame.
 */
#include "enemies/obstacles/obstacle.h"

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_Obstacle::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _obstacleConfigurations, _levelOfObstacle, _waitDurationsToStart,
                  _isRandomWaitDurationsToStart, _minWaitDurationsToStart, _maxWaitDurationsToStart);
    fields.Need(_obstacleConfigurations);
}

void Zorvan3D_Obstacle::OnFirstFrame() {
    mHero = engine::Find<Zorvan3D_BaseHero>();
}

void Zorvan3D_Obstacle::Setup() {
    const Zorvan3D_ObstacleConfigurations& config = *_obstacleConfigurations;
    // With three levels, 0 to 2 are valid; -1 or 3 leaves the damage fields as they were, though
    // the adverse effects below are still set.
    if (_levelOfObstacle >= 0 && _levelOfObstacle < std::ssize(config.ListLevelInfos())) {
        const auto& level = config.ListLevelInfos()[_levelOfObstacle];
        mHit.mImmediateDamage = level.Damage();
        mHit.mDamageOverTime = level.DamageOverTime();
    }
    mHit.mListAdverseEffects = config.ListAdverceEffects();
    mAmountAttacksInAWave = config.AmountAttacksInAWave();
    mWaitForNextAttack = config.WaitForNextAttack();
    mWaitForNextAttackWave = config.WaitForNextAttackWave();
    mAttackDurations = config.AttackDurations();
    if (_isRandomWaitDurationsToStart) {
        // Replaces the authored delay, so it must come before the routine starts.
        _waitDurationsToStart = engine::Random().Range(_minWaitDurationsToStart, _maxWaitDurationsToStart);
    }
    StartRoutine(WaitToStart());
}

engine::Routine Zorvan3D_Obstacle::WaitToStart() {
    co_await engine::Seconds(_waitDurationsToStart);
    mIsDoneForWaitToStart = true;
}

void Zorvan3D_Obstacle::HitHero() const {
    mHero->BeingAttacked(mHit);
}

}  // namespace Zorvan3D::inline Entity
