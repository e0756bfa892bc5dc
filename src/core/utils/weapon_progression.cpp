/*
 * Converts between a weapon's running totals of upgrades and ranks and its position inside the
 * current stage. Both conversions subtract what the earlier stages used up, which is a sum of 1,
 * 2, 3 and so on.
 */
#include "core/utils/weapon_progression.h"

#include <algorithm>

#include "core/game_consts.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr int UPGRADES_PER_RANK = 10;

// 1 + 2 + ... + last
int SumUpTo(int last) {
    // The guard matters for limit break 0, where the rank sum asks for -1.
    return last > 0 ? last * (last + 1) / 2 : 0;
}

}  // namespace

StagePosition SetUpgradeLevelForCurrentLimitBreakLevel(int realUpgradeLevel, int limitBreakLevel) {
    // At limit break 2 the earlier stages took 10 + 20 = 30 upgrades, so a real level of 35 is
    // level 5 of 30.
    return {.level = realUpgradeLevel - GetAmountTimesAlreadyUpgradeBasedOnLimitBreak(limitBreakLevel),
            .maxLevel = UPGRADES_PER_RANK * (limitBreakLevel + 1)};
}

int GetRankingLevelForCurrentLimitBreakLevel(int realRankingLevel, int limitBreakLevel) {
    // No stage follows the last limit break, so the ranks of the stage before it stay on show.
    if (limitBreakLevel >= MAX_STARS) return MAX_STARS - 1;
    return std::max(realRankingLevel - GetMaximumRankUpBasedOnLimitBreak(limitBreakLevel), 0);
}

int GetAmountTimesAlreadyUpgradeBasedOnLimitBreak(int limitBreakTimes) {
    return GetMaximumLevelBasedOnLimitBreak(limitBreakTimes);
}

int GetMaximumLevelBasedOnLimitBreak(int limitBreak) {
    return UPGRADES_PER_RANK * SumUpTo(limitBreak);
}

int GetMaximumRankUpBasedOnLimitBreak(int limitBreak) {
    // Stage L has L rank-ups, the first stage none, so 0 + 1 + 2 = 3 ranks precede stage 3.
    return SumUpTo(limitBreak - 1);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
