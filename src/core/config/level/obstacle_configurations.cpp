/*
 * Names the private members of the hazard asset and of its per-level damage records as fields, so
 * a new member has to be added to these lists as well.
 */
#include "core/config/level/obstacle_configurations.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_ObstacleConfigurations);

void Zorvan3D_ObstacleConfigurations::LevelInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _damage, _damageOverTime);
}

void Zorvan3D_ObstacleConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amountAttacksInAWave, _waitForNextAttack, _waitForNextAttackWave, _attackDurations,
                  _listAdverceEffects, _listLevelInfos);
}

}  // namespace Zorvan3D::inline Configuration
