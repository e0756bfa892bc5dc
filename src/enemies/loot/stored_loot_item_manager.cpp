/*
 * Empties the level's tally in one call: both pick-up lists and the currency bag together.
 */
#include "enemies/loot/stored_loot_item_manager.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_StoredLootItemManager);

void Zorvan3D_StoredLootItemManager::ClearData() {
    mListPickedUpWeapons.clear();
    mListPickedUpGears.clear();
    mCollectionPickedUpCurrencies = {};
}

}  // namespace Zorvan3D::inline Manager
