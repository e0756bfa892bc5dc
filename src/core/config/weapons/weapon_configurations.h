#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/config/combat_power_weights.h"
#include "core/config/weapons/weapon_attributes.h"
#include "core/config/weapons/weapon_records.h"
#include "engine/content/asset.h"

namespace engine {
class ClipOverrides;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// One weapon model: what it is, how it looks, its stats and how they grow, and the cost of every step of its
// progress. Entry n of a cost list is the price of going from n to n + 1.
class Zorvan3D_WeaponConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    int ConfigID() const { return _configID; }
    const std::string& Name() const { return _name; }
    const std::string& DisplayName() const { return _displayName; }
    Zorvan3D::WeaponKind WeaponKind() const { return _weaponKind; }
    int AmountStars() const { return _amountStars; }
    float Mass() const { return _mass; }
    float IncreaseRatioWhenUpgradeForDamage() const { return _increaseRatioWhenUpgradeForDamage; }
    engine::Ref<engine::ClipOverrides> AnimatorOverrideControler() const { return _animatorOverrideControler; }
    engine::Ref<engine::SceneObject> PrefabOfThisWeapon() const { return _prefabOfThisWeapon; }
    engine::Ref<engine::SceneObject> PrefabOfThisWeaponIsUsedForShowOffOnInventoryUI() const {
        return _prefabOfThisWeaponIsUsedForShowOffOnInventoryUI;
    }
    engine::Ref<engine::SceneObject> PrefabOfThisWeaponIsUsedForWeaponDetailPopup() const {
        return _prefabOfThisWeaponIsUsedForWeaponDetailPopup;
    }
    engine::Ref<engine::Sprite> SpriteForWeaponIcon() const { return _spriteForWeaponIcon; }

    const WeaponBaseInfo& GetWeaponBaseInfo() const { return _weaponBaseInfo; }
    const AllowanceWeaponAttributes& GetAllowanceWeaponAttributes() const { return _allowanceWeaponAttributes; }
    // All zero when no weights are linked.
    WeaponRatioCPFromStaticAttributes GetRatioCombatPowerConfigurations() const;
    // Null for a state in which the weapon stays as it is.
    const WeaponSetupForEachAnimationType* GetWeaponSetup(HeroState animState) const;

    Zorvan3D_WeaponAttributes GetWeaponAttributes(int upgradeLevel, const AllowanceOfWeaponAttributes& allowance) const;
    int GetMaxUpgradeLevel() const;
    int GetTotalLevels() const { return GetMaxUpgradeLevel() + 1; }

    // Each is empty outside its list.
    std::span<const UpgradeCurrentcyInfo> GetCurrenciesInfoForUpgrade(int levelOfUpgrade) const;
    std::span<const UpgradeCurrentcyInfo> GetCurrenciesInfoForRankup(int rankupLevel) const;
    std::span<const UpgradeCurrentcyInfo> GetCurrenciesInfoForLimitBreak(int limitBreakLevel) const;

    // Each adds what it costs to get from 0 to the level. For a level that this model cannot reach it adds nothing and
    // gives false.
    bool TryToGetCollectionOfCurrenciesAreUsedForUpgrade(int upgradeLevel, CurrencyBag& used) const;
    bool TryToGetCollectionOfCurrenciesAreUsedForRankingUp(int rankingLevel, CurrencyBag& used) const;
    bool TryToGetCollectionOfCurrenciesAreUsedForLimitBreak(int limitBreakLevel, CurrencyBag& used) const;

private:
    int DamageAt(int upgradeLevel, float allowance) const;

    int _configID = 0;  // an owned weapon stores it, so it never changes
    std::string _name;  // for authors; the player sees the display name
    std::string _displayName;
    Zorvan3D::WeaponKind _weaponKind = WeaponKind::SMG;
    int _amountStars = 1;
    float _mass = 0.f;                               // 10 halves the hero's speed
    float _increaseRatioWhenUpgradeForDamage = 0.f;  // compounds with each level
    engine::Ref<Zorvan3D_RatioCombatPowerConfigurations> _ratioCombatPowerConfigurations;
    engine::Ref<engine::ClipOverrides> _animatorOverrideControler;
    engine::Ref<engine::SceneObject> _prefabOfThisWeapon;
    engine::Ref<engine::SceneObject> _prefabOfThisWeaponIsUsedForShowOffOnInventoryUI;
    engine::Ref<engine::SceneObject> _prefabOfThisWeaponIsUsedForWeaponDetailPopup;
    engine::Ref<engine::Sprite> _spriteForWeaponIcon;
    std::vector<WeaponSetupForEachAnimationType> _listWeaponForEachAnimationType;
    WeaponBaseInfo _weaponBaseInfo;
    AllowanceWeaponAttributes _allowanceWeaponAttributes;
    std::vector<LimitBreakLevel> _listLimitBreakLevel;
    std::vector<RankingLevel> _listRankingLevels;
    std::vector<UpgradeLevel> _listUpgradeLevels;
};

// A firearm, as against something thrown.
class Zorvan3D_GunConfigurations : public Zorvan3D_WeaponConfigurations {};

}  // namespace Zorvan3D::inline Configuration
