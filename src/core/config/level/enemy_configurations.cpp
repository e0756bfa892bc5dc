/*
 * Lists an enemy's authored stats for the engine and looks them up by level, counted from 0. A
 * level outside the list is clamped to the nearest end, so callers always get stats and need no
 * null test.
 */
#include "core/config/level/enemy_configurations.h"

#include <algorithm>

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_EnemyConfigurations);

void Zorvan3D_EnemyConfigurations::EnemyLevel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _health, _armor, _damage, _damageOverTime, _waitForNextAttack, _waitForNextAttackWave,
                  _movementSpeed, _rangeView, _angleView, _rangeAttack, _AIMDurations, _accuracy, _bulletsAngle,
                  _multiShotsInAWave, _multiBulletsInAShot, _explosionRadius, _massToProtectFromFightOff);
}

void Zorvan3D_EnemyConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _enemyKind, _adverceEffectAffectToCharacter, _listEnemyLevels);
    // GetEnemyLevelInfo dereferences its result untested, so it depends on this list having at
    // least one level.
    fields.Need(_listEnemyLevels);
}

const Zorvan3D_EnemyConfigurations::EnemyLevel& Zorvan3D_EnemyConfigurations::GetEnemyLevelInfo(int level) const {
    // With three levels, 7 gives the one at index 2 and -1 the one at index 0.
    return *ClampedElementAt(_listEnemyLevels, level);
}

int Zorvan3D_EnemyConfigurations::GetMaxUpgradeLevel() const {
    return std::max(GetTotalLevels() - 1, 0);
}

int Zorvan3D_EnemyConfigurations::GetTotalLevels() const {
    return Count(_listEnemyLevels);
}

}  // namespace Zorvan3D::inline Configuration
