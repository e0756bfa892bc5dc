#pragma once

#include <vector>

#include "core/game_consts.h"
#include "core/records/enemy_kind.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseEnemy;
}

namespace Zorvan3D::inline Manager {

// Every enemy of the area, whether placed, summoned or waiting to be. It answers who is near or in sight, spreads
// alerts, and reports the win when the last one dies. Nobody ever leaves the list, and ties go to the earlier entry.
// It keeps no count of the enemies that may drop loot and answers no question that nothing in the game asks, such as
// who stands behind an enemy.
class Zorvan3D_EnemiesManager : public engine::SingleInstance<Zorvan3D_EnemiesManager> {
public:
    using Enemy = engine::Ref<Zorvan3D_BaseEnemy>;

    struct EnemyTemplate {
        void Describe(engine::Fields& fields);

        EnemyKind _enemyKind = EnemyKind::Knife_Enemy;
        engine::Ref<Zorvan3D_BaseEnemy> _templateEnemy;
    };

    void Describe(engine::Fields& fields) override;

    // The dead and the inactive included. It may grow while an enemy is being hit.
    const std::vector<Enemy>& ListEnemies() const { return mListEnemies; }
    int AmountRemainingEnemiesAlive() const { return mAmountRemainingEnemiesAlive; }
    bool HasAliveEnemyInTheMatch() const { return mAmountRemainingEnemiesAlive > 0; }

    void AddEnemyHasInstantiatedAtHierarchyToListEnemies(Enemy newEnemy);
    void ReduceAliveEnemyInTheMatch();

    // Whether it has a template of the kind to summon.
    bool Lists(EnemyKind enemyKind) const;
    // Makes inactive copies for SpawnEnemy to use. For a kind that has no template both log an error and make nothing.
    void InitEnemy(EnemyKind enemyKind, int amount);
    void SpawnEnemy(EnemyKind enemyKind, engine::Vector3 posSpawn, bool isChaseHeroRightAway, int overrideEnemyLevel);

    // The queries see only active, living enemies.

    // The nearest along the ground that can be seen from the point. Explosives are aimed over low cover.
    Enemy GetTargetEnemy(float rangeToDetectEnemy, engine::Vector3 posToCastARay, WeaponKind weaponKind,
                         engine::LayerMask maskOfObjectsBlockingTheHeroView) const;
    Enemy GetNearestEnemy(engine::Vector3 currentPosition) const;
    Enemy GetNearestTeammate(Enemy me, engine::Vector3 currentPosition,
                             float maxDistanceWithoutAxisY = engine::INFINITE) const;
    // The range is measured along the ground.
    std::vector<Enemy> GetListEnemiesInRange(engine::Vector3 currentPosition, float range) const;

    // Sets those around it on the hero, one in each frame.
    engine::Routine NoticeToTeammateIfBeingAttacked(Enemy noticedEnemy, float range) const;
    // Sets them all on the hero, with a random pause before each.
    engine::Routine NoticeToAllEnemiesStartToChaseHero() const;

private:
    Enemy TemplateOf(EnemyKind enemyKind) const;
    Enemy TakeWaitingEnemy(EnemyKind enemyKind);

    std::vector<EnemyTemplate> _listEnemyTemplates;

    std::vector<Enemy> mListEnemies;
    int mAmountRemainingEnemiesAlive = 0;
};

}  // namespace Zorvan3D::inline Manager
