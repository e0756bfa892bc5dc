#pragma once

#include <string>
#include <vector>

#include "core/config/heroes/hero_ab.h"
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// A hero's ability toggles. The player's choices are stored by a toggle's position, so toggles never change places.
// The queries count the chosen ability of each unlocked toggle. The choices are read from the save manager, which is
// there from the boot scene on, so no query answers for its absence.
class Zorvan3D_HeroABConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    const std::vector<TonggleHeroAB>& ListTonggleHeroA() const { return _listTonggleHeroAB; }

    float GetBonusValueFromAbilityBonus_ForHero(const std::string& heroID, int upgradeLevelOfHero, HeroAbilityType type,
                                                HeroConditionToAffectForAbility condition) const;
    float GetBonusValueFromAbilityBonus_BasedOnWeaponKind(const std::string& heroID, int upgradeLevelOfHero,
                                                          WeaponKind weaponKind, HeroAbilityType type,
                                                          HeroConditionToAffectForAbility condition) const;
    std::vector<HeroAB> GetListUsingHeroAB_BasedOnWeaponKind(const std::string& heroID, int upgradeLevelOfHero,
                                                             WeaponKind weaponKind, HeroAbilityType type,
                                                             HeroConditionToAffectForAbility condition) const;

    // Whether or not the toggle is unlocked. Null when the stored choice names none of its abilities.
    const HeroAB* GetChosenHeroAB(const std::string& heroID, int indexOfToggle) const;

    bool HasMultiAbilitiesForTongleHeroAB(int indexOfListHeroAB) const;
    // 0 when no toggle unlocks at exactly that level.
    int GetIndexOfTongleHeroAB_BasedOnUpgradingLevel(int upgradingLevel) const;

private:
    std::vector<HeroAB> GetListUsingHeroAB(const std::string& heroID, int upgradeLevelOfHero, HeroAbilityType type,
                                           HeroConditionToAffectForAbility condition) const;

    std::vector<TonggleHeroAB> _listTonggleHeroAB;
};

// The icon of the abilities that improve one thing.
struct HeroABIcon {
    void Describe(engine::Fields& fields);

    HeroAbilityType _abilityType = HeroAbilityType::ArmorPiecing;
    engine::Ref<engine::Sprite> _iconABHero;
};

// The icons of hero abilities, by what they improve.
class Zorvan3D_HeroABIconConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Sprite> GetHeroABIcon(HeroAbilityType abilityType) const;

private:
    std::vector<HeroABIcon> _listHeroABIcons;
};

}  // namespace Zorvan3D::inline Configuration
