#include "core/utils/reward_effects.h"

#include "core/utils/chance.h"
#include "enemies/loot/loot_item_manager.h"
#include "engine/scene/scene.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr auto ICON_LAYER = "UI";
constexpr float DELAY_BETWEEN_ICONS = 0.f;
constexpr float ENERGY_FLIGHT_SECONDS = 2.f;

// Every scene's popup registry lists the fly-in popup, so both are there wherever a reward is granted.
engine::Ref<Zorvan3D_ClaimCurrenciesEffectPopup> ShowClaimPopup() {
    return Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>(true, true);
}

void Drop(Zorvan3D_LootItemManager& loot, const Zorvan3D_RewardInfo& reward, engine::Vector3 position) {
    const auto& [currency, amount] = reward.CurrencyInfo();
    if (amount > 0) loot.SpawnCurrency(currency, position, amount);
    if (const int tokens = reward.AmountRandomWeaponToken(); tokens > 0) {
        loot.SpawnCurrency(GetRandomWeaponToken(), position, tokens);
    }
    if (const int tokens = reward.AmountRandomGearToken(); tokens > 0) {
        loot.SpawnCurrency(GetRandomGearToken(), position, tokens);
    }
    if (reward.AmountWeapon().Amount() > 0) {
        loot.SpawnRandomWeapon(GetRandomWeaponKind(), reward.AmountWeapon().Rarity(), position);
    }
    if (reward.AmountGear().Amount() > 0) {
        loot.SpawnRandomGear(GetRandomGearKind(), reward.AmountGear().Rarity(), position);
    }
}

}  // namespace

// Bosses drop their rewards only in a level, and every level has its loot manager.
void SpawnLootItem(std::span<const Zorvan3D_RewardInfo> rewards, engine::Vector3 position) {
    const auto loot = Zorvan3D_LootItemManager::Instance;
    for (const Zorvan3D_RewardInfo& reward : rewards) Drop(*loot, reward, position);
}

engine::Routine ShowEffectForClaimedCurrencies(Currentcy currency, engine::Vector3 from, float seconds) {
    const auto popup = ShowClaimPopup();
    const engine::Vector3 bar = popup->GetPositionOfCurrencyBar(currency);
    popup->ShowClaimCurrencyEffect(currency, from, bar, seconds, DELAY_BETWEEN_ICONS, ICON_LAYER);
    co_await engine::Seconds(seconds);
    UpdateAmountForCurrencyUI();
}

engine::Routine ShowEffectForClaimedEnergyResource(engine::Vector3 from) {
    const auto popup = ShowClaimPopup();
    const engine::Vector3 bar = popup->GetPositionOfEnergyBar();
    popup->ShowClaimEnergyResource(from, bar, ENERGY_FLIGHT_SECONDS, DELAY_BETWEEN_ICONS, ICON_LAYER);
    co_await engine::Seconds(ENERGY_FLIGHT_SECONDS);
    UpdateAmountForEnergyUI();
}

// A screen that is closed has nothing to refresh; it reads the balances when it opens.
void UpdateAmountForCurrencyUI() {
    if (const auto home = engine::Find<Zorvan3D_MainScreenUI>()) {
        home->UpdateTextAmountCurrency(Currentcy::Coin);
        home->UpdateTextAmountCurrency(Currentcy::Ruby);
    }
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>()) inventory->SetupResourceInventoryUI();
}

void UpdateAmountForEnergyUI() {
    if (const auto home = engine::Find<Zorvan3D_MainScreenUI>()) home->UpdateTextAmountEnergy();
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
