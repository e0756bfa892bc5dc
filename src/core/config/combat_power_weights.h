#pragma once

#include <vector>

#include "core/game_consts.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The combat power that one unit of each weapon stat is worth.
class WeaponRatioCPFromStaticAttributes {
public:
    void Describe(engine::Fields& fields);

    float DamagePerMinRatioCP() const { return _damagePerMinRatioCP; }
    float AccuracyRatioCP() const { return _accuracyRatioCP; }
    float DamageOverTimeRatioCP() const { return _damageOverTimeRatioCP; }
    float ExplosionRadiusRatioCP() const { return _explosionRadiusRatioCP; }
    float RangeAttackRatioCP() const { return _rangeAttackRatioCP; }
    float CritChangeRatioCP() const { return _critChangeRatioCP; }
    float CritDamageRatioCP() const { return _critDamageRatioCP; }
    float AMMORatioCP() const { return _AMMORatioCP; }
    float CooldownRatioCP() const { return _cooldownRatioCP; }

private:
    float _damagePerMinRatioCP = 0.f;
    float _accuracyRatioCP = 0.f;
    float _damageOverTimeRatioCP = 0.f;
    float _explosionRadiusRatioCP = 0.f;
    float _rangeAttackRatioCP = 0.f;
    float _critChangeRatioCP = 0.f;
    float _critDamageRatioCP = 0.f;
    float _AMMORatioCP = 0.f;
    float _cooldownRatioCP = 0.f;  // divided by the reload's seconds + 1
};

// The weights of a gear kind's three static parameters.
class GearRatioCPFromStaticAttributes {
public:
    void Describe(engine::Fields& fields);

    Zorvan3D::GearKind GearKind() const { return _gearKind; }

    // 1 for an index that has no weight.
    float GetRatioCP(int indexOfAttribute) const;

private:
    Zorvan3D::GearKind _gearKind = GearKind::Head;
    float _ratioCPForParam_0 = 0.f;
    float _ratioCPForParam_1 = 0.f;
    float _ratioCPForParam_2 = 0.f;
};

// The weights of a gear kind's four special parameters, which only gadgets have.
class GearRatioCPFromSpecialAttributes : public GearRatioCPFromStaticAttributes {
public:
    void Describe(engine::Fields& fields);

    float RatioCPForMultiParams() const { return _ratioCPForMultiParams; }

    // 1 for an index that has no weight.
    float GetRatioCP(int indexOfAttribute) const;

private:
    float _ratioCPForParam_3 = 0.f;
    float _ratioCPForMultiParams = 0.f;  // weighs the drone's damage times its fire rate
};

// The weights that turn the stats of weapons and gears into combat power. A gear kind that is not listed weighs 0.
class Zorvan3D_RatioCombatPowerConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    const WeaponRatioCPFromStaticAttributes& WeaponStaticRatioCP() const { return _weaponStaticRatioCP; }

    const GearRatioCPFromStaticAttributes& GetGearRatioCPFromStaticAttributes(GearKind gearKind) const;
    const GearRatioCPFromSpecialAttributes& GetGearRatioCPFromSpecialAttributes(GearKind gearKind) const;

private:
    WeaponRatioCPFromStaticAttributes _weaponStaticRatioCP;
    std::vector<GearRatioCPFromStaticAttributes> _listGearStaticRatioCP;
    std::vector<GearRatioCPFromSpecialAttributes> _listGearSpecialRatioCP;
};

}  // namespace Zorvan3D::inline Configuration
