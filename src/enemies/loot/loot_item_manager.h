#pragma once

#include "core/game_consts.h"
#include "engine/base/math.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Spawns the pickups of a level.
// TODO(enemies): the loot rolls and the pickups.
class Zorvan3D_LootItemManager : public engine::SingleInstance<Zorvan3D_LootItemManager> {
public:
    void SpawnCurrency(Currentcy, engine::Vector3 /*position*/, int /*amount*/) {}
    void SpawnRandomWeapon(WeaponKind, int /*stars*/, engine::Vector3 /*position*/) {}
    void SpawnRandomGear(GearKind, int /*stars*/, engine::Vector3 /*position*/) {}
};

}  // namespace Zorvan3D::inline Manager
