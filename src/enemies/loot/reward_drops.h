#pragma once

#include <span>

#include "core/records/reward_info.h"
#include "engine/base/math.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

// A reward drops one weapon and one gear at most, whatever its amounts; energy and medals do not drop. Only a level
// calls it, and every level has its loot manager.
void SpawnLootItem(std::span<const Zorvan3D_RewardInfo> rewards, engine::Vector3 position);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
