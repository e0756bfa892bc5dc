/*
 * Works out which abilities a hero has in effect and what they add up to. Each toggle unlocks at a
 * level and offers abilities, and the save data tells which one the player keeps.
 * GetListUsingHeroAB joins the two, the weapon version narrows its result, and the bonus getters
 * sum what is left. Check keeps the toggles in the fixed layout that the hero screen expects.
 */
#include "core/config/heroes/hero_ab_configurations.h"

#include <array>

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/lookup.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_HeroABConfigurations);
ENGINE_REGISTER(Zorvan3D_HeroABIconConfigurations);

namespace {

// Bonuses add up and do not multiply: 0.1 and 0.15 give 0.25. An empty list gives 0, so a hero
// without the ability gets no bonus.
float SumOfBaseValues(const std::vector<HeroAB>& abilities) {
    float sum = 0.f;
    for (const HeroAB& ability : abilities) sum += ability.BaseValue();
    return sum;
}

// These are levels as the player sees them. The toggle for level 5 is therefore open from stored
// level 4.
constexpr std::array TOGGLE_LEVELS{1, 5, 10, 15, 20};

}  // namespace

void Zorvan3D_HeroABConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listTonggleHeroAB);
}

void Zorvan3D_HeroABConfigurations::Check(const engine::Report& report) const {
    const auto levelOf = &TonggleHeroAB::UpgradeLevelToActivated;
    // The comparison covers length and order as well, so a missing, extra or misplaced toggle
    // fails.
    report.Require(std::ranges::equal(_listTonggleHeroAB, TOGGLE_LEVELS, {}, levelOf),
                   "the hero screen shows toggles at the levels 1, 5, 10, 15 and 20");
    for (const TonggleHeroAB& toggle : _listTonggleHeroAB) {
        // The first toggle is recognised by its address, so the loop has to go by reference; a
        // copy would never match.
        const int most = &toggle == &_listTonggleHeroAB.front() ? 1 : 2;
        report.Require(!toggle.ListHeroAB().empty() && Count(toggle.ListHeroAB()) <= most,
                       "the first toggle offers one ability, and each later one offers one or two");
    }
}

void HeroABIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _abilityType, _iconABHero);
}

void Zorvan3D_HeroABIconConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listHeroABIcons);
}

float Zorvan3D_HeroABConfigurations::GetBonusValueFromAbilityBonus_ForHero(
    const std::string& heroID, int upgradeLevelOfHero, HeroAbilityType type,
    HeroConditionToAffectForAbility condition) const {
    return SumOfBaseValues(GetListUsingHeroAB(heroID, upgradeLevelOfHero, type, condition));
}

float Zorvan3D_HeroABConfigurations::GetBonusValueFromAbilityBonus_BasedOnWeaponKind(
    const std::string& heroID, int upgradeLevelOfHero, WeaponKind weaponKind, HeroAbilityType type,
    HeroConditionToAffectForAbility condition) const {
    return SumOfBaseValues(
        GetListUsingHeroAB_BasedOnWeaponKind(heroID, upgradeLevelOfHero, weaponKind, type, condition));
}

std::vector<HeroAB> Zorvan3D_HeroABConfigurations::GetListUsingHeroAB_BasedOnWeaponKind(
    const std::string& heroID, int upgradeLevelOfHero, WeaponKind weaponKind, HeroAbilityType type,
    HeroConditionToAffectForAbility condition) const {
    // The weapon is tested after the player's choice. If the kept ability does not suit the
    // weapon, its toggle adds nothing, even when the other one offered would suit it.
    return Filter(GetListUsingHeroAB(heroID, upgradeLevelOfHero, type, condition),
                  [&](const HeroAB& ability) { return ability.IsUsedFor(weaponKind); });
}

std::vector<HeroAB> Zorvan3D_HeroABConfigurations::GetListUsingHeroAB(const std::string& heroID, int upgradeLevelOfHero,
                                                                      HeroAbilityType type,
                                                                      HeroConditionToAffectForAbility condition) const {
    const auto matches = [&](const HeroAB& ability) {
        return ability.HeroAbilityType() == type && ability.HeroConditionToAffectForAbility() == condition;
    };
    std::vector<HeroAB> abilities;
    // The index is also the key under which the choice is stored, so reordering the toggles would
    // attach saved choices to the wrong ones.
    for (int index = 0; index < Count(_listTonggleHeroAB); ++index) {
        const TonggleHeroAB& toggle = _listTonggleHeroAB[index];
        // Every hit asks several times, so the store is only read for a toggle that could matter.
        if (!toggle.IsUnlockedAt(upgradeLevelOfHero) || !FindIf(toggle.ListHeroAB(), matches)) continue;
        // A matching offer is not enough, because the player may have kept the other ability. The
        // kept one is tested again, and is null when the stored choice lies outside the list.
        const HeroAB* chosen = GetChosenHeroAB(heroID, index);
        if (chosen && matches(*chosen)) abilities.push_back(*chosen);
    }
    return abilities;
}

const HeroAB* Zorvan3D_HeroABConfigurations::GetChosenHeroAB(const std::string& heroID, int indexOfToggle) const {
    const int choice =
        Zorvan3D_SaveAndLoadDataManager::Instance->GetIndexOfChoosedHeroABForTonggleHeroAB(heroID, indexOfToggle);
    // A bad toggle index gives an empty list, and so null like a bad choice. Otherwise the pointer
    // leads into this asset's own list and must not outlive it.
    return ElementAt(OrZero(ElementAt(_listTonggleHeroAB, indexOfToggle)).ListHeroAB(), choice);
}

bool Zorvan3D_HeroABConfigurations::HasMultiAbilitiesForTongleHeroAB(int indexOfListHeroAB) const {
    // An index outside the list gives false, as a blank toggle offers nothing.
    return OrZero(ElementAt(_listTonggleHeroAB, indexOfListHeroAB)).HasMultiAbilitiesForTongleHeroAB();
}

int Zorvan3D_HeroABConfigurations::GetIndexOfTongleHeroAB_BasedOnUpgradingLevel(int upgradingLevel) const {
    const TonggleHeroAB* toggle = FindBy(_listTonggleHeroAB, &TonggleHeroAB::UpgradeLevelToActivated, upgradingLevel);
    // The distance from the start of the list is the index: level 10 is the third toggle and gives
    // 2. A level without a toggle gives 0, the same as level 1, so the result does not tell
    // whether one exists.
    return toggle ? static_cast<int>(toggle - _listTonggleHeroAB.data()) : 0;
}

engine::Ref<engine::Sprite> Zorvan3D_HeroABIconConfigurations::GetHeroABIcon(HeroAbilityType abilityType) const {
    // An ability type without an entry gives an empty reference.
    return OrZero(FindBy(_listHeroABIcons, &HeroABIcon::_abilityType, abilityType))._iconABHero;
}

}  // namespace Zorvan3D::inline Configuration
