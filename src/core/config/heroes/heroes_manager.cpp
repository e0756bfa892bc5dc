/*
 * Answers the screens' questions about heroes from four authored sources: the configurations, the
 * icons, the descriptions and the inventory prefabs. Heroes and prefabs are found by comparing
 * hero ids, and a failed search ends in an empty reference. Both description queries fetch a text
 * from the table and pass it through FillIn, which puts in the numbers. All the sources are marked
 * as needed in Describe, because the queries use them without testing for null.
 */
#include "core/config/heroes/heroes_manager.h"

#include "core/utils/lookup.h"
#include "core/utils/texts.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_HeroesManager);

namespace {

std::string FillIn(const std::string& description, float baseValue, float affectValue) {
    // This comes before the filling in, so a missing text shows as "Unknown" and not as a blank.
    if (description.empty()) return "Unknown";
    // With a base value of 10 and an affect value of 5, "&1" gives way to the 10 and "&2" to the
    // 5.
    return Zorvan3D_GameUtils::GetContentShowInUI(description, baseValue, affectValue, "&1", "&2");
}

bool HasID(const Zorvan3D_HeroConfigurations& hero, std::string_view heroID) {
    return hero.HeroID() == heroID;
}

}  // namespace

void Zorvan3D_HeroesManager::HeroPrefab::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _prefabHero, _heroConfigurations);
    // GetHeroPrefabShowOnInventoryUI reads the configurations of each entry it visits to learn the
    // id, so an entry without them can't be searched past.
    fields.Need(_prefabHero, _heroConfigurations);
}

void Zorvan3D_HeroesManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listHeroConfiguration, _heroABIconConfiguration, _heroDescribeConfiguration,
                  _listHeroPrefabsShowOnInventoryUI);
    fields.Need(_listHeroConfiguration, _heroABIconConfiguration, _heroDescribeConfiguration,
                _listHeroPrefabsShowOnInventoryUI);
}

engine::Ref<Zorvan3D_HeroConfigurations> Zorvan3D_HeroesManager::GetHeroConfigurations(std::string_view idHero) const {
    return OrZero(FindIf(_listHeroConfiguration, [&](const auto& hero) { return HasID(*hero, idHero); }));
}

engine::Ref<engine::SceneObject> Zorvan3D_HeroesManager::GetHeroPrefabShowOnInventoryUI(std::string_view heroID) const {
    const auto matches = [&](const HeroPrefab& entry) { return HasID(*entry._heroConfigurations, heroID); };
    // Without a match OrZero supplies an empty entry, whose prefab reference is empty too, so the
    // member can be read either way.
    return OrZero(FindIf(_listHeroPrefabsShowOnInventoryUI, matches))._prefabHero;
}

engine::Ref<engine::Sprite> Zorvan3D_HeroesManager::GetSpriteABHeroIcon(HeroAbilityType abilityType) const {
    return _heroABIconConfiguration->GetHeroABIcon(abilityType);
}

std::string Zorvan3D_HeroesManager::GetHeroABDescription(std::string_view heroABID, float baseValue,
                                                         float affectValue) const {
    return FillIn(_heroDescribeConfiguration->GetDescriptionEng(heroABID), baseValue, affectValue);
}

std::string Zorvan3D_HeroesManager::GetHeroABDescription(HeroAbilityType heroAbility,
                                                         HeroConditionToAffectForAbility heroCondition, float baseValue,
                                                         float affectValue) const {
    return FillIn(_heroDescribeConfiguration->GetDescriptionEng(heroAbility, heroCondition), baseValue, affectValue);
}

}  // namespace Zorvan3D::inline Manager
