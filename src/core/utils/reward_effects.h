#pragma once

#include <span>

#include "core/game_consts.h"
#include "core/records/reward_info.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

// How rewards reach the player: as pickups in a level, and as icons that fly to their counters at home.
namespace Zorvan3D::Zorvan3D_GameUtils {

// A reward drops one weapon and one gear at most, whatever its amounts; energy and medals do not drop.
void SpawnLootItem(std::span<const Zorvan3D_RewardInfo> rewards, engine::Vector3 position);

// The counters change when the icons arrive.
engine::Routine ShowEffectForClaimedCurrencies(Currentcy currency, engine::Vector3 from, float seconds);
engine::Routine ShowEffectForClaimedEnergyResource(engine::Vector3 from);
void UpdateAmountForCurrencyUI();
void UpdateAmountForEnergyUI();

}  // namespace Zorvan3D::Zorvan3D_GameUtils
