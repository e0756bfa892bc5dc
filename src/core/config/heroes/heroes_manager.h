#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/heroes/hero_configurations.h"
#include "core/config/heroes/hero_describe_data.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// The game's heroes as the screens show them. What a player owns and has chosen is in the save, not here.
class Zorvan3D_HeroesManager : public engine::SingleInstance<Zorvan3D_HeroesManager, engine::Lifetime::Run> {
public:
    struct HeroPrefab {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::SceneObject> _prefabHero;
        engine::Ref<Zorvan3D_HeroConfigurations> _heroConfigurations;
    };

    void Describe(engine::Fields& fields) override;

    const std::vector<engine::Ref<Zorvan3D_HeroConfigurations>>& GetListHeroConfigurations() const {
        return _listHeroConfiguration;
    }

    // Each is empty when nothing matches.
    engine::Ref<Zorvan3D_HeroConfigurations> GetHeroConfigurations(std::string_view idHero) const;
    engine::Ref<engine::SceneObject> GetHeroPrefabShowOnInventoryUI(std::string_view heroID) const;
    engine::Ref<engine::Sprite> GetSpriteABHeroIcon(HeroAbilityType abilityType) const;

    // The description with its two numbers filled in, or "Unknown" when the table has none.
    std::string GetHeroABDescription(std::string_view heroABID, float baseValue, float affectValue) const;
    std::string GetHeroABDescription(HeroAbilityType heroAbility, HeroConditionToAffectForAbility heroCondition,
                                     float baseValue, float affectValue) const;

private:
    std::vector<engine::Ref<Zorvan3D_HeroConfigurations>> _listHeroConfiguration;  // in the order shown
    engine::Ref<Zorvan3D_HeroABIconConfigurations> _heroABIconConfiguration;
    engine::Ref<Zorvan3D_HeroDescribeData> _heroDescribeConfiguration;
    std::vector<HeroPrefab> _listHeroPrefabsShowOnInventoryUI;
};

}  // namespace Zorvan3D::inline Manager
