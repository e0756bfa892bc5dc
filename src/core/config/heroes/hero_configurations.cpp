/*
 * Lists a hero's authored fields for the engine, checks them, and answers lookups by upgrade
 * level. Levels are positions in one list and count from 0, so the lookup, the total and the
 * highest level all rest on that list's order and length. Check demands at least one level, while
 * the lookups still give an answer for an empty list.
 */
#include "core/config/heroes/hero_configurations.h"

#include <algorithm>

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_HeroConfigurations);

void Zorvan3D_HeroConfigurations::HeroLevel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _health, _damageBonusPercent, _maxMovementSpeed, _armor, _CP,
                  _listCurrenciesInfoForUpgradeHero);
}

void Zorvan3D_HeroConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _heroID, _heroName, _currencyNeedForUnlock, _heroLevels, _heroABConfigurations);
    // The hero screen lists a hero's abilities, and its weapons draw their bonuses from them.
    fields.Need(_heroABConfigurations);
}

void Zorvan3D_HeroConfigurations::Check(const engine::Report& report) const {
    report.Require(!_heroID.empty() && !_heroLevels.empty(), "a hero needs an id and at least one level");
    for (const HeroLevel& level : _heroLevels) {
        const auto& costs = level.ListCurrenciesInfoForUpgradeHero();
        // The loop covers the last level as well, so it too must carry a hero token row, although
        // no level follows it.
        report.Require(FindBy(costs, &UpgradeCurrentcyInfo::_upgradeByCurrentcyKind, Currentcy::HeroToken),
                       "each level of a hero needs a cost in hero tokens");
        report.Require(level.Health() > 0 && level.MaxMovementSpeed() > 0.f,
                       "each level of a hero needs health and speed");
    }
}

const Zorvan3D_HeroConfigurations::HeroLevel* Zorvan3D_HeroConfigurations::GetHeroLevelInfo(int level) const {
    return ElementAt(_heroLevels, level);
}

int Zorvan3D_HeroConfigurations::GetMaxUpgradeLevel() const {
    // Five levels give 4, the last position. An empty list would give -1, which is raised to 0.
    return std::max(GetTotalLevels() - 1, 0);
}

int Zorvan3D_HeroConfigurations::GetTotalLevels() const {
    return Count(_heroLevels);
}

}  // namespace Zorvan3D::inline Configuration
