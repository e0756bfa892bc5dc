/*
 * Looks up what a won level awards, a chest in one table and experience in the other. Both tables
 * use rows that begin with a campaign position, and both scan them for a row whose zone, level and
 * area all match. There is no nearest match: a position without a row gives NO_LEVEL_REWARD.
 */
#include "core/config/economy/level_rewards.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_ChestRewardConfigurations);
ENGINE_REGISTER(Zorvan3D_EXPRewardConfigurations);

void LevelRewardRow::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _zone, _level, _area);
}

void Zorvan3D_ChestRewardConfigurations::KindOfChestReward::Describe(engine::Fields& fields) {
    // This Describe hides the one in the base class, so the base must be called by name. Without
    // it the row's zone, level and area would not be described.
    LevelRewardRow::Describe(fields);
    ENGINE_FIELDS(fields, _kindOfChest);
}

void Zorvan3D_ChestRewardConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _kindOfChestRewards);
}

void Zorvan3D_EXPRewardConfigurations::KindOfEXPReward::Describe(engine::Fields& fields) {
    LevelRewardRow::Describe(fields);
    ENGINE_FIELDS(fields, _amountEXP);
}

void Zorvan3D_EXPRewardConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _kindOfEXPRewards);
}

int Zorvan3D_ChestRewardConfigurations::GetKindOfChest(int zone, int level, int area) const {
    const auto* row = FindIf(_kindOfChestRewards, [&](const auto& entry) { return entry.IsAt(zone, level, area); });
    // 0 is a valid chest position, so a missing row needs an answer of its own, and callers must
    // test for it before they use the result as an index.
    return row ? row->_kindOfChest : NO_LEVEL_REWARD;
}

int Zorvan3D_EXPRewardConfigurations::GetAmountEXP(int zone, int level, int area) const {
    const auto* row = FindIf(_kindOfEXPRewards, [&](const auto& entry) { return entry.IsAt(zone, level, area); });
    return row ? row->_amountEXP : NO_LEVEL_REWARD;
}

}  // namespace Zorvan3D::inline Configuration
