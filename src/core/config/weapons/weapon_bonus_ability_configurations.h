#pragma once

#include <vector>

#include "core/config/weapons/ability_bonus.h"
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// The catalogue of weapon ability bonuses. What it lacks reads as all zero, so a stored bonus that has left the
// catalogue simply does nothing.
class Zorvan3D_WeaponBonusAbilityConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    const std::vector<AbilityBonus>& ListBonusAbilities() const { return _listBonusAbilities; }

    const AbilityBonus& GetAbilityBonusInfo(int abilityBonusID) const;
    const AbilityBonus& GetAbilityBonusInfo(AbilityType type, ConditionToAffectForAbility condition) const;
    const AbilityValue& GetAbilityValueInfo(int rarity, int abilityBonusID) const;
    const AbilityValue& GetAbilityValueInfo(int rarity, AbilityType type, ConditionToAffectForAbility condition) const;

    // What a new weapon of the kind draws from. Only the flags of rarity 0 decide.
    std::vector<AbilityBonus> GetListBonusAbilitiesForEachWeaponKind(WeaponKind weaponKind) const;

private:
    std::vector<AbilityBonus> _listBonusAbilities;
};

// The icons of weapon ability bonuses, by what they improve.
class Zorvan3D_WeaponBonusAbilityIconConfigurations : public engine::Asset {
public:
    struct WeaponAbilityIcon {
        void Describe(engine::Fields& fields);

        AbilityType _abilityType = AbilityType::Damage;
        engine::Ref<engine::Sprite> _iconBonusAbility;
    };

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Sprite> GetWeaponAbilityIcon(AbilityType abilityType) const;

private:
    std::vector<WeaponAbilityIcon> _listWeaponAbilityIcons;
};

}  // namespace Zorvan3D::inline Configuration
