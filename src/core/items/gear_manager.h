#pragma once

#include <string>
#include <vector>

#include "core/config/gears/gear_ability_bonus_configurations.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/gears/gear_describe_data.h"
#include "core/config/gears/gear_info.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// The catalogue of gears, and those that the player owns. Every new gear is made here, with its id and its rolls.
// A look-up that finds nothing gives an empty or all-zero answer. The save manager comes with the same boot scene and
// lasts as long, so nothing here answers for its absence.
class Zorvan3D_GearManager : public engine::SingleInstance<Zorvan3D_GearManager, engine::Lifetime::Run> {
public:
    using ConfigurationRef = engine::Ref<Zorvan3D_GearConfigurations>;
    using Sprites = Zorvan3D_GearDescribeData::Sprites;

    void Describe(engine::Fields& fields) override;

    // Lists the stored gears. One whose configuration has left the catalogue stays stored, but unlisted.
    void InitGears();
    // In the order in which they were obtained.
    const std::vector<Zorvan3D_GearInfo>& CollectionOwnedGears() const { return mCollectionOwnedGears; }
    Zorvan3D_GearInfo GetGearInfo(const std::string& gearID) const;
    // These two change only the list, and nothing that is stored.
    void AddElementIntoCollectionOwnedGears(const std::string& gearID, ConfigurationRef configuration);
    void RemoveElementFromCollectionOwnedGears(std::string gearID);

    // Rolls, stores and lists a new gear, and gives its id. Without an argument it is any gear of the catalogue.
    std::string SetupForGearJustOwned(ConfigurationRef configuration) {
        return StoreGearDataAfterJustOwned(configuration);
    }
    std::string SetupForGearJustOwned();
    // Draws `count` gears of `stars`, each of a kind drawn at random, and makes each the player's, in the order drawn.
    // As for weapons, content asks only for what the catalogue holds; a draw that finds none is logged and skipped.
    std::vector<ConfigurationRef> GrantNewGears(int stars, int count);
    // Only a gadget has special attributes.
    void SetSpecialAttributesForGear(const std::string& gearID, ConfigurationRef configuration);
    bool HasSetupSpecialAttributesForGear(const std::string& gearID) const;
    void SetupAbilityBonusForGear(const Zorvan3D_GearInfo& gear);
    bool HasSetuppedBonusAbilitiesForThisGear(const std::string& gearID) const;
    // Those that act in play: at most one for each star, though a one-star gear is rolled two.
    std::vector<GearAB> GetCollectionsForBonusAbilitiesOfgear(const Zorvan3D_GearInfo& gear) const;

    ConfigurationRef GetGearConfiguration(int configurationID) const;
    // Drawn at random among those that fit.
    ConfigurationRef GetGearConfigurationBasedOnGearStarAndGearKind(int stars, GearKind kind) const;

    const GearAB& GetAbilityBonusForGear(int bonusID) const;
    const GearAB& GetAbilityBonusForGear(GearAbilityType type, GearConditionToAffectForAbility condition) const;
    const Sprites& GetListIconForGearStatic(GearKind kind) const;
    const Sprites& GetListIconForGearSpecialAttribute(GearKind kind) const;
    engine::Ref<engine::Sprite> GetSpriteBonusAbilityIcon(GearAbilityType type) const;
    engine::Ref<engine::Sprite> GetFrameSpriteOfGearBasedOnAmountStars(int stars) const;
    std::vector<std::string> GetNameOfGearStaticAttribute(GearKind kind) const;
    std::vector<std::string> GetNameOfGearSpecialAttributes(GearKind kind) const;
    std::vector<std::string> GetGetDesriptionOfGearAbilities() const;

private:
    void OnFirstFrame() override { InitGears(); }
    std::string StoreGearDataAfterJustOwned(ConfigurationRef configuration);
    const Zorvan3D_GearDescribeData& Descriptions() const { return *_gearDescribeData; }

    engine::Ref<Zorvan3D_GearDescribeData> _gearDescribeData;
    engine::Ref<Zorvan_GearAbilityBonusConfigurations> _gearAbilityBonusConfigurations;
    std::vector<ConfigurationRef> _listGearConfigurations;

    std::vector<Zorvan3D_GearInfo> mCollectionOwnedGears;
};

}  // namespace Zorvan3D::inline Manager
