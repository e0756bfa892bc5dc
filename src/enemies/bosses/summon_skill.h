#pragma once

#include <vector>
#include "core/records/enemy_kind.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Utils {
class Zorvan3D_ObjectAnimation;
}

namespace Zorvan3D::inline Entity {

// The skull that a boss throws to summon an enemy. It flies in an arc, and the enemy comes a second after it lands.
class Zorvan3D_SummonSkill : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Starts the flight from where it stands.
    void Setup(EnemyKind kindOfEnemyWillBeSpawned, engine::Vector3 posSpawnEnemy, int overrideEnemyLevel);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    float ReCaculateForParabolHeightBasedOnDistanceToTarget(engine::Vector3 targetPosition) const;
    void ShowLanded(bool hasLanded) const;
    engine::Routine Land();

    engine::Ref<engine::SceneObject> _templateEffectForSpawnEnemy;
    engine::Ref<engine::SceneObject> _skullTfm;
    engine::Ref<Zorvan3D_ObjectAnimation> _animationSkull;
    std::vector<engine::Ref<engine::TrailRenderer>> _trails;
    float _movementSpeed = 25.f;

    engine::Ref<engine::SceneObject> mEffectForSpawnEnemy;
    engine::Vector3 mOriginalPos;
    engine::Vector3 mSpawnPosForEnemy;
    EnemyKind mKindOfEnemyWillBeSpawned = EnemyKind::Knife_Enemy;
    int mLevelOfEnemyWillBeSpawned = 0;
    float mParabolHeight = 0.f;
    float mInterpolateValue = 0.f;
    float mStepScale = 0.f;  // progress in a second
    bool mIsSpawnedEnemy = false;
};

}  // namespace Zorvan3D::inline Entity
