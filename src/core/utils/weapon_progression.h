#pragma once

// A weapon advances in stages, one for each limit break. Stage L holds 10 x (L + 1) upgrades with a rank-up after
// every ten but the last, which is followed by the limit break that closes the stage.
namespace Zorvan3D::Zorvan3D_GameUtils {

// Where an upgrade level stands inside its stage.
struct StagePosition {
    int level = 0;  // negative below the stage's start
    int maxLevel = 0;
};

StagePosition SetUpgradeLevelForCurrentLimitBreakLevel(int realUpgradeLevel, int limitBreakLevel);
int GetRankingLevelForCurrentLimitBreakLevel(int realRankingLevel, int limitBreakLevel);

// The upgrades of all the stages before this one.
int GetAmountTimesAlreadyUpgradeBasedOnLimitBreak(int limitBreakTimes);

// The level and the total rank at that limit break. For a weapon's star count, they are the highest that it reaches.
int GetMaximumLevelBasedOnLimitBreak(int limitBreak);
int GetMaximumRankUpBasedOnLimitBreak(int limitBreak);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
