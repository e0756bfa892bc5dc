/*
 * Declares three bosses as enemy configurations with named skills on top. Level lookups, the enemy
 * kind and the adverse effects come from the base class, so code that handles an enemy's
 * configurations can take a boss as well. The skills sit beside the list of levels, not inside it,
 * so one set serves the boss at each level.
 */
#pragma once

#include "core/config/level/enemy_configurations.h"
#include "core/records/skill_info.h"

namespace Zorvan3D::inline Configuration {

// The dancer's stats and skills.
class Zorvan3D_DancerBossConfigurations : public Zorvan3D_EnemyConfigurations {
public:
    void Describe(engine::Fields& fields) override;

    // The skill is handed out by reference into this asset, so a caller must not keep it longer
    // than the asset lives.
    const Zorvan3D_SkillInfo& ShootAround360DegreesSkill() const { return _shootAround360DegreesSkill; }
    const Zorvan3D_SkillInfo& ShootPoisonGrenadeSkill() const { return _shootPoisonGrenadeSkill; }

private:
    Zorvan3D_SkillInfo _shootAround360DegreesSkill;
    Zorvan3D_SkillInfo _shootPoisonGrenadeSkill;
};

// The patriarch's stats and skills.
class Zorvan3D_Zorvan3D_PatriarchBossConfigurations : public Zorvan3D_EnemyConfigurations {
public:
    void Describe(engine::Fields& fields) override;

    const Zorvan3D_SkillInfo& FireRainSkill() const { return _fireRainSkill; }
    const Zorvan3D_SkillInfo& PoisonBushSkill() const { return _poisonBushSkill; }
    const Zorvan3D_SkillInfo& LockSpellSkill() const { return _lockSpellSkill; }

private:
    Zorvan3D_SkillInfo _fireRainSkill;
    Zorvan3D_SkillInfo _poisonBushSkill;
    Zorvan3D_SkillInfo _lockSpellSkill;
};

// The sumo's stats and skills.
class Zorvan3D_SumoBossConfigurations : public Zorvan3D_EnemyConfigurations {
public:
    void Describe(engine::Fields& fields) override;

    const Zorvan3D_SkillInfo& StompingSkill() const { return _stompingSkill; }
    const Zorvan3D_SkillInfo& RollingSkill() const { return _rollingSkill; }
    // In the same unit as the enemy's view and attack ranges, unlike movement speed, which is in
    // world units.
    float MaxRangeOfRollingSkill() const { return _maxRangeOfRollingSkill; }

private:
    Zorvan3D_SkillInfo _stompingSkill;
    Zorvan3D_SkillInfo _rollingSkill;
    float _maxRangeOfRollingSkill = 0.f;  // cells
};

}  // namespace Zorvan3D::inline Configuration
