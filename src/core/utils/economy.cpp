#include "core/utils/economy.h"

#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr float RUBIES_PER_COIN = 0.05f;
constexpr float RUBIES_PER_TOKEN = 0.1f;
constexpr int CHEST_SECONDS_PER_RUBY = 900;
// The price of a trial weapon that cannot be priced.
constexpr int PROHIBITIVE_PRICE = 100'000;

int RubiesFor(Currentcy currency, int amount) {
    if (currency == Currentcy::Coin) return engine::CeilToInt(static_cast<float>(amount) * RUBIES_PER_COIN);
    const bool isToken = IsWeaponToken(currency) || IsHeroToken(currency) || IsGearToken(currency);
    return isToken ? engine::CeilToInt(static_cast<float>(amount) * RUBIES_PER_TOKEN) : amount;
}

}  // namespace

// The sum stops at the largest integer rather than wrapping round to a negative price.
int GetRubyFromOtherCurrency(const CurrencyBag& collectionOfCurrencies) {
    int rubies = 0;
    for (const auto& [currency, amount] : collectionOfCurrencies)
        rubies = engine::SaturatingAdd(rubies, RubiesFor(currency, amount));
    return rubies;
}

// A chest whose end lies in the past costs nothing rather than paying the player. The quarter hours are counted in
// whole seconds, so no rounding of a long wait lets a started quarter go free.
int CalculateGemMustPayForOpenImmediately(int seconds) {
    if (seconds <= 0) return 0;
    return seconds / CHEST_SECONDS_PER_RUBY + (seconds % CHEST_SECONDS_PER_RUBY > 0 ? 1 : 0);
}

std::optional<CurrencyBag> GetDefaultResourceFromSalvageWeapon(const Zorvan3D_WeaponInfo& weaponInfo) {
    if (!IsValidForWeaponInfo(weaponInfo)) return std::nullopt;
    const Zorvan3D_WeaponConfigurations& weapon = *weaponInfo.WeaponConfiguration();
    CurrencyBag defaults;
    AddToBag(defaults,
             Zorvan3D_WeaponManager::Instance->GetListCurrencyInfo(weapon.WeaponKind(), weapon.AmountStars()));
    return defaults;
}

std::optional<CurrencyBag> GetWeaponResourceSalvage(const Zorvan3D_WeaponInfo& weaponInfo, int currentLevel,
                                                    int currentRanking, int currentLimitBreak) {
    if (!IsValidForWeaponInfo(weaponInfo)) return std::nullopt;
    const Zorvan3D_WeaponConfigurations& weapon = *weaponInfo.WeaponConfiguration();
    CurrencyBag refund = GetDefaultResourceFromSalvageWeapon(weaponInfo).value_or(CurrencyBag());
    for (int level = 0; level < currentLevel; ++level) AddToBag(refund, weapon.GetCurrenciesInfoForUpgrade(level));
    for (int rank = 0; rank < currentRanking; ++rank) AddToBag(refund, weapon.GetCurrenciesInfoForRankup(rank));
    for (int limit = 0; limit < currentLimitBreak; ++limit)
        AddToBag(refund, weapon.GetCurrenciesInfoForLimitBreak(limit));
    return refund;
}

std::optional<WeaponLevels> TryToSetupTrialWeaponBasedOnBestUsingWeaponsInCurrentBackpack() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    WeaponLevels best;
    for (const WeaponBackpackSlot slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const std::string id = save->GetIDOfUsingWeaponForBackpackSlot(slot, save->GetIndexOfUsingBackpack());
        if (id.empty() || save->GetWeaponUpgradeLevel(id) <= best.upgradeLevel) continue;
        best = {save->GetWeaponUpgradeLevel(id), save->GetWeaponRankingLevel(id), save->GetWeaponLimitBreakLevel(id)};
    }
    return best.upgradeLevel > 0 ? std::optional(best) : std::nullopt;
}

// The bought weapon gets the rank and the limit break of the best weapon as well as its upgrades, so the price counts
// what each of the three costs; counting the upgrades alone would sell a weapon at rank 5 for the price of its levels.
int GetPayingRubyToBuyTrialWeaponBasedOnBestUsingWeaponInCurrentBackpack(
    engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    if (!weaponConfigurations) return PROHIBITIVE_PRICE;
    const Zorvan3D_WeaponConfigurations& weapon = *weaponConfigurations;
    const WeaponLevels levels =
        TryToSetupTrialWeaponBasedOnBestUsingWeaponsInCurrentBackpack().value_or(WeaponLevels());

    CurrencyBag costs;
    const bool hasUpgrades = weapon.TryToGetCollectionOfCurrenciesAreUsedForUpgrade(levels.upgradeLevel, costs);
    const bool hasRanks = weapon.TryToGetCollectionOfCurrenciesAreUsedForRankingUp(levels.rankingLevel, costs);
    const bool hasLimitBreaks =
        weapon.TryToGetCollectionOfCurrenciesAreUsedForLimitBreak(levels.limitBreakLevel, costs);
    return hasUpgrades || hasRanks || hasLimitBreaks ? GetRubyFromOtherCurrency(costs) : PROHIBITIVE_PRICE;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
