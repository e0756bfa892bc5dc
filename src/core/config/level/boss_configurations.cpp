/*
 * Registers three boss assets and lists their fields, each boss adding its own skills to the stats
 * it shares with ordinary enemies. Each Describe calls the enemy version first, and without that
 * call the boss would lose its kind, adverse effects and levels.
 */
#include "core/config/level/boss_configurations.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_DancerBossConfigurations);
ENGINE_REGISTER(Zorvan3D_Zorvan3D_PatriarchBossConfigurations);
ENGINE_REGISTER(Zorvan3D_SumoBossConfigurations);

void Zorvan3D_DancerBossConfigurations::Describe(engine::Fields& fields) {
    Zorvan3D_EnemyConfigurations::Describe(fields);
    ENGINE_FIELDS(fields, _shootAround360DegreesSkill, _shootPoisonGrenadeSkill);
}

void Zorvan3D_Zorvan3D_PatriarchBossConfigurations::Describe(engine::Fields& fields) {
    Zorvan3D_EnemyConfigurations::Describe(fields);
    ENGINE_FIELDS(fields, _fireRainSkill, _poisonBushSkill, _lockSpellSkill);
}

void Zorvan3D_SumoBossConfigurations::Describe(engine::Fields& fields) {
    Zorvan3D_EnemyConfigurations::Describe(fields);
    // The rolling range is a field of the boss itself and not of one of its levels, so it is the
    // same at each level.
    ENGINE_FIELDS(fields, _stompingSkill, _rollingSkill, _maxRangeOfRollingSkill);
}

}  // namespace Zorvan3D::inline Configuration
