#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/config/weapons/default_resource_from_salvage_weapon_so.h"
#include "core/config/weapons/weapon_bonus_ability_configurations.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/config/weapons/weapon_info.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// The catalogue of weapons, and those that the player owns. Every new weapon is made here, with its id and its rolls.
// A look-up that finds nothing gives an empty or all-zero answer. The save manager comes with the same boot scene and
// lasts as long, so nothing here answers for its absence.
class Zorvan3D_WeaponManager : public engine::SingleInstance<Zorvan3D_WeaponManager, engine::Lifetime::Run> {
public:
    using ConfigurationRef = engine::Ref<Zorvan3D_WeaponConfigurations>;

    void Describe(engine::Fields& fields) override;

    // Lists the stored weapons. One whose configuration has left the catalogue stays stored, but unlisted.
    void InitWeapons();
    // In the order in which they were obtained.
    const std::vector<Zorvan3D_WeaponInfo>& GetCollectionOwnedWeapons() const { return mCollectionOwnedWeapons; }
    Zorvan3D_WeaponInfo GetWeaponInfo(const std::string& weaponID) const;
    // These two change only the list, and nothing that is stored.
    void AddElementIntoCollectionOwnedWeapons(const std::string& weaponID, ConfigurationRef configuration);
    void RemoveElementFromCollectionOwnedWeapons(std::string weaponID);

    // Rolls, stores and lists a new weapon, and gives its id.
    std::string SetupForWeaponJustOwned(ConfigurationRef configuration);
    // Draws `count` weapons of `stars` and makes each the player's, in the order drawn. Content asks only for star
    // counts that the catalogue holds, and check refuses any other; should a draw find none all the same, that is
    // logged as the content fault it is, and the grant is that much smaller.
    std::vector<ConfigurationRef> GrantNewWeapons(int stars, int count);
    // So many copies of one weapon, each with an id and rolls of its own.
    void GrantCopies(const ConfigurationRef& configuration, int count);
    void SetupAbilityBonusForWeapon(const Zorvan3D_WeaponInfo& weapon);
    bool HasSetuppedBonusAbilitiesForThisWeapon(const std::string& weaponID) const;
    std::vector<AbilityBonus> GetCollectionsForBonusAbilitiesOfWeapon(const Zorvan3D_WeaponInfo& weapon) const;

    ConfigurationRef GetWeaponSO_BasedOnID(int configurationID) const;
    ConfigurationRef GetRandomWeaponSO_BasedOnStar(int stars) const;
    ConfigurationRef GetRandomWeaponSO_BasedOnStar(int stars, int withoutConfigurationID) const;
    ConfigurationRef GetRandomWeaponSO_BasedOnStarAndKind(int stars, WeaponKind kind) const;

    // What salvaging such a weapon always pays.
    std::span<const Zorvan3D_CurrencyInfo> GetListCurrencyInfo(WeaponKind kind, int stars) const;
    const AbilityBonus& GetAbilityBonusForWeapon(int bonusID) const;
    const AbilityBonus& GetAbilityBonusForWeapon(AbilityType type, ConditionToAffectForAbility condition) const;
    engine::Ref<engine::Sprite> GetSpriteBonusAbilityIcon(AbilityType type) const;

private:
    void OnFirstFrame() override { InitWeapons(); }

    std::vector<ConfigurationRef> _listWeaponConfigurations;
    engine::Ref<Zorvan3D_WeaponBonusAbilityConfigurations> _bonusAblityConfigurations;
    engine::Ref<Zorvan3D_WeaponBonusAbilityIconConfigurations> _weaponBonusAbilityIcon;
    engine::Ref<Zorvan3D_DefaultResourceFromSalvageWeaponSO> _defaultResourceFromSalvageWeaponSO;

    std::vector<Zorvan3D_WeaponInfo> mCollectionOwnedWeapons;
};

}  // namespace Zorvan3D::inline Manager
