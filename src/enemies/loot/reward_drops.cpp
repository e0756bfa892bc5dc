/*
 * Throws out a list of rewards at one position through the loot manager. The parts of a reward are
 * checked one by one and none excludes another, so a single reward can leave several pickups.
 */
#include "enemies/loot/reward_drops.h"

#include "core/utils/chance.h"
#include "enemies/loot/loot_item_manager.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

void Drop(Zorvan3D_LootItemManager& loot, const Zorvan3D_RewardInfo& reward, engine::Vector3 position) {
    const auto& [currency, amount] = reward.CurrencyInfo();
    if (amount > 0) loot.SpawnCurrency(currency, position, amount);
    // The kind is drawn once for the whole count, so 5 tokens make one pickup of one kind. The
    // check for zero matters, as SpawnCurrency would accept an empty token.
    if (const int tokens = reward.AmountRandomWeaponToken(); tokens > 0) {
        loot.SpawnCurrency(GetRandomWeaponToken(), position, tokens);
    }
    if (const int tokens = reward.AmountRandomGearToken(); tokens > 0) {
        loot.SpawnCurrency(GetRandomGearToken(), position, tokens);
    }
    // The reward's rarity is passed on as the number of stars.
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

}  // namespace Zorvan3D::Zorvan3D_GameUtils
