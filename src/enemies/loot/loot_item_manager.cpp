/*
 * Decides what is left behind at a spot and puts the pickups there. SpawnItems takes either a
 * tutorial's fixed list or a roll of the game mode's tables, and passes each entry to the same
 * spawn methods that other code may call directly. Currencies and health come from pools prepared
 * on the first frame, while weapons and gear are instantiated for each drop. Whatever a pickup
 * holds is set before SpawnItem sends it out.
 */
#include "enemies/loot/loot_item_manager.h"

#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/utils/chance.h"
#include "core/utils/lookup.h"
#include "core/utils/managers.h"
#include "enemies/loot/item_pickups.h"
#include "enemies/loot/pooled_pickups.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_LootItemManager);

namespace {

// Setup works on the new copy, so the original stays bare for the next drop. Without a
// configuration no copy is made at all.
template <class Pickup, class Configuration>
void DropItem(engine::Ref<Pickup> original, engine::Ref<Configuration> configuration, engine::Vector3 position) {
    if (!configuration) return;  // the catalogue has no item of that kind and rarity
    const engine::Ref<Pickup> pickup = engine::Instantiate(original);
    pickup->Setup(configuration);
    pickup->SpawnItem(position);
}

}  // namespace

void Zorvan3D_LootItemManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _lootItemConfig_NormalMap, _lootItemConfig_ClassicMap, _lootItemConfig_DefusalBombMap,
                  _coinLootItem, _gemLootItem, _tokenLootItem, _hpLootItem, _weaponLootItem, _gearLootItem,
                  _listCurrencyForScene_TutorialAttack, _listCurrencyForScene_TutorialOpenChest);
    // The pools are left out of the needed fields; the spawn methods cope with a pool that gives
    // nothing.
    fields.Need(_lootItemConfig_NormalMap, _lootItemConfig_ClassicMap, _lootItemConfig_DefusalBombMap, _weaponLootItem,
                _gearLootItem, _listCurrencyForScene_TutorialAttack, _listCurrencyForScene_TutorialOpenChest);
}

void Zorvan3D_LootItemManager::OnFirstFrame() {
    PreparePools(_coinLootItem, _gemLootItem, _tokenLootItem, _hpLootItem);
}

void Zorvan3D_LootItemManager::SpawnItems(engine::Vector3 position) {
    // Null means an ordinary level. A tutorial whose list is empty still counts as fixed, so it
    // drops nothing instead of rolling.
    const auto* fixed = TutorialDrops();
    // SpawnCurrency turns away empty money but not empty tokens, so without this filter a token
    // entry of 0 would lie there labelled "+0".
    const auto isWorthSomething = [](const Zorvan3D_CurrencyInfo& entry) { return entry._amountCurrency > 0; };
    const LootDrops drops = fixed ? LootDrops{Filter(*fixed, isWorthSomething), {}, {}} : Roll();

    for (const auto& [kind, amount] : drops.currencies) SpawnCurrency(kind, position, amount);
    // The kind is drawn anew for each entry: stars of {2, 2} give two weapons of two stars that
    // may differ in kind.
    for (int stars : drops.weaponStars) SpawnRandomWeapon(Zorvan3D_GameUtils::GetRandomWeaponKind(), stars, position);
    for (int stars : drops.gearStars) SpawnRandomGear(Zorvan3D_GameUtils::GetRandomGearKind(), stars, position);
}

// The pointer leads to a member of this manager, so it must not be kept beyond the manager's life.
const std::vector<Zorvan3D_CurrencyInfo>* Zorvan3D_LootItemManager::TutorialDrops() const {
    const std::string& scene = engine::ActiveSceneName();
    if (scene == Zorvan3D_LoadSceneManager::ATTACK_TUTORIAL_SCENE) return &_listCurrencyForScene_TutorialAttack;
    if (scene == Zorvan3D_LoadSceneManager::CHEST_TUTORIAL_SCENE) return &_listCurrencyForScene_TutorialOpenChest;
    return nullptr;
}

engine::Ref<Zorvan3D_LootItemConfig> Zorvan3D_LootItemManager::GetLootItemConfigBasedOnGameMode(GameMode mode) const {
    if (mode == GameMode::NormalMap) return _lootItemConfig_NormalMap;
    if (mode == GameMode::ClassicMode) return _lootItemConfig_ClassicMap;
    return mode == GameMode::DefusalBombMode ? _lootItemConfig_DefusalBombMap : nullptr;
}

LootDrops Zorvan3D_LootItemManager::Roll() {
    const auto game = Zorvan3D_GameManager::Instance;
    const auto config = GetLootItemConfigBasedOnGameMode(game->PlayingGameMode());
    // Leaving here also skips the roller, so its count of rolls, which raises the chances, stays
    // as it was.
    if (!config) return {};  // a mode without drops

    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // Room is asked for at every roll, because items picked up since the last one may have filled
    // it.
    const LootRoller::Room room{.forWeapon = save->IsEnoughSpaceForReceiveNewWeaponInGamePlay(),
                                .forGear = save->IsEnoughSpaceForReceiveNewGearInGamePlay()};
    return mRoller.Roll(*config, game->GetCurrenSceneInfoBasedOnCurrentGameMode().MapIndex(), room);
}

void Zorvan3D_LootItemManager::SpawnHP(engine::Vector3 position) {
    if (const auto pickup = _hpLootItem.Take()) pickup->SpawnItem(position);
}

void Zorvan3D_LootItemManager::SpawnCurrency(Currentcy kind, engine::Vector3 position, int amount) {
    const bool isMoney = kind == Currentcy::Coin || kind == Currentcy::Ruby;
    // Refused before Take, so that no pooled pickup is drawn and then left unused.
    if (isMoney && amount <= 0) return;

    engine::Ref<Zorvan3D_CashLootItem> pickup;
    if (isMoney) {
        pickup = (kind == Currentcy::Coin ? _coinLootItem : _gemLootItem).Take();
    } else {
        // Every currency other than coins and rubies shares this one pool, and the pickup learns
        // its kind below.
        pickup = _tokenLootItem.Take();
    }
    if (!pickup) return;
    // A pickup from a pool may still hold the kind and amount of its last use, so both are set
    // each time. The call is virtual: a token pickup also rewrites its label and fits the
    // rectangle to it.
    pickup->SetCurrency(kind, amount);
    pickup->SpawnItem(position);
}

void Zorvan3D_LootItemManager::SpawnRandomWeapon(WeaponKind kind, int stars, engine::Vector3 position) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    DropItem(_weaponLootItem, weapons->GetRandomWeaponSO_BasedOnStarAndKind(stars, kind), position);
}

void Zorvan3D_LootItemManager::SpawnRandomGear(GearKind kind, int stars, engine::Vector3 position) {
    const auto gears = Zorvan3D_GearManager::Instance;
    DropItem(_gearLootItem, gears->GetGearConfigurationBasedOnGearStarAndGearKind(stars, kind), position);
}

}  // namespace Zorvan3D::inline Manager
