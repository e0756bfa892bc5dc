#pragma once

#include <vector>

#include "core/config/gears/gear_ab.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The catalogue of gear ability bonuses. What it lacks reads as all zero, so a stored bonus that has left the
// catalogue simply does nothing.
class Zorvan_GearAbilityBonusConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    const std::vector<GearAB>& ListGearBonusAbilities() const { return _listGearBonusAbilities; }

    const GearAB& GetGearAilityBonus(int gearAbilityBonusID) const;
    const GearAB& GetGearAilityBonus(GearAbilityType type, GearConditionToAffectForAbility condition) const;
    const GearABValue& GetGearAbilityValue(int rarity, int abilityBonusID) const;
    const GearABValue& GetGearAbilityValue(int rarity, GearAbilityType type,
                                           GearConditionToAffectForAbility condition) const;

    // What a new gear of the kind draws from. Only the flags of rarity 0 decide.
    std::vector<GearAB> GetListBonusAbilitiesForEachGearKind(GearKind gearKind) const;

private:
    std::vector<GearAB> _listGearBonusAbilities;
};

}  // namespace Zorvan3D::inline Configuration
