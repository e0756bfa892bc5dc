#include "core/config/combat_power_weights.h"

#include <array>

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_RatioCombatPowerConfigurations);

void WeaponRatioCPFromStaticAttributes::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _damagePerMinRatioCP, _accuracyRatioCP, _damageOverTimeRatioCP, _explosionRadiusRatioCP,
                  _rangeAttackRatioCP, _critChangeRatioCP, _critDamageRatioCP, _AMMORatioCP, _cooldownRatioCP);
}

void GearRatioCPFromStaticAttributes::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gearKind, _ratioCPForParam_0, _ratioCPForParam_1, _ratioCPForParam_2);
}

void GearRatioCPFromSpecialAttributes::Describe(engine::Fields& fields) {
    GearRatioCPFromStaticAttributes::Describe(fields);
    ENGINE_FIELDS(fields, _ratioCPForParam_3, _ratioCPForMultiParams);
}

void Zorvan3D_RatioCombatPowerConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _weaponStaticRatioCP, _listGearStaticRatioCP, _listGearSpecialRatioCP);
}

float GearRatioCPFromStaticAttributes::GetRatioCP(int indexOfAttribute) const {
    return ValueAt(std::array{_ratioCPForParam_0, _ratioCPForParam_1, _ratioCPForParam_2}, indexOfAttribute, 1.f);
}

float GearRatioCPFromSpecialAttributes::GetRatioCP(int indexOfAttribute) const {
    return indexOfAttribute == 3 ? _ratioCPForParam_3 : GearRatioCPFromStaticAttributes::GetRatioCP(indexOfAttribute);
}

const GearRatioCPFromStaticAttributes& Zorvan3D_RatioCombatPowerConfigurations::GetGearRatioCPFromStaticAttributes(
    GearKind gearKind) const {
    return OrZero(FindBy(_listGearStaticRatioCP, &GearRatioCPFromStaticAttributes::GearKind, gearKind));
}

const GearRatioCPFromSpecialAttributes& Zorvan3D_RatioCombatPowerConfigurations::GetGearRatioCPFromSpecialAttributes(
    GearKind gearKind) const {
    return OrZero(FindBy(_listGearSpecialRatioCP, &GearRatioCPFromSpecialAttributes::GearKind, gearKind));
}

}  // namespace Zorvan3D::inline Configuration
