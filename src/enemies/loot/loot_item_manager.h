#pragma once

#include "core/config/level/loot_item_config.h"
#include "core/records/currency_info.h"
#include "enemies/loot/loot_roller.h"
#include "engine/scene/single_instance.h"
#include "match/effects/effect_pool.h"

namespace Zorvan3D::inline Entity {
class Zorvan3D_CashLootItem;
class Zorvan3D_GearLootItem;
class Zorvan3D_HPLootItem;
class Zorvan3D_TokenLootItem;
class Zorvan3D_WeaponLootItem;
}  // namespace Zorvan3D::inline Entity

namespace Zorvan3D::inline Manager {

// Throws the pickups of an area out into it. Each area has its own, so luck starts afresh in each.
class Zorvan3D_LootItemManager : public engine::SingleInstance<Zorvan3D_LootItemManager> {
public:
    void Describe(engine::Fields& fields) override;

    // What a dying enemy drops: one roll of the mode's tables, or the fixed list of a tutorial.
    void SpawnItems(engine::Vector3 position);

    void SpawnHP(engine::Vector3 position);
    void SpawnCurrency(Currentcy kind, engine::Vector3 position, int amount);
    void SpawnRandomWeapon(WeaponKind kind, int stars, engine::Vector3 position);
    void SpawnRandomGear(GearKind kind, int stars, engine::Vector3 position);

private:
    void OnFirstFrame() override;
    const std::vector<Zorvan3D_CurrencyInfo>* TutorialDrops() const;
    engine::Ref<Zorvan3D_LootItemConfig> GetLootItemConfigBasedOnGameMode(GameMode mode) const;
    LootDrops Roll();

    engine::Ref<Zorvan3D_LootItemConfig> _lootItemConfig_NormalMap;
    engine::Ref<Zorvan3D_LootItemConfig> _lootItemConfig_ClassicMap;
    engine::Ref<Zorvan3D_LootItemConfig> _lootItemConfig_DefusalBombMap;
    EffectPool<Zorvan3D_CashLootItem> _coinLootItem;
    EffectPool<Zorvan3D_CashLootItem> _gemLootItem;
    EffectPool<Zorvan3D_TokenLootItem> _tokenLootItem;
    EffectPool<Zorvan3D_HPLootItem> _hpLootItem;
    engine::Ref<Zorvan3D_WeaponLootItem> _weaponLootItem;
    engine::Ref<Zorvan3D_GearLootItem> _gearLootItem;
    std::vector<Zorvan3D_CurrencyInfo> _listCurrencyForScene_TutorialAttack;
    std::vector<Zorvan3D_CurrencyInfo> _listCurrencyForScene_TutorialOpenChest;

    LootRoller mRoller;
};

}  // namespace Zorvan3D::inline Manager
