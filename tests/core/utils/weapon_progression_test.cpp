/*
 * Walks a weapon from level 0 to 150 and checks that the level, rank and limit break rules agree
 * at each stage.
 */
#include "core/utils/weapon_progression.h"

#include <gtest/gtest.h>

namespace {

using namespace Zorvan3D::Zorvan3D_GameUtils;

// Takes whichever step is due, as the weapon's popup does, until there is none.
TEST(WeaponProgression, FollowingTheDueStepsEndsExactlyAtEachMaximum) {
    const int maxLevels[] = {10, 30, 60, 100, 150};
    const int maxRanks[] = {0, 1, 3, 6, 10};
    int level = 0, rank = 0;
    for (int limitBreak = 0; limitBreak < 5 && level <= 150;) {
        const StagePosition stage = SetUpgradeLevelForCurrentLimitBreakLevel(level, limitBreak);
        // This must be tested before the rank: at the end of a stage, level / 10 would call for
        // one more rank than the stage allows.
        if (stage.level == stage.maxLevel) {
            EXPECT_EQ(level, maxLevels[limitBreak]);
            EXPECT_EQ(rank, maxRanks[limitBreak]);
            ++limitBreak;
            // Asked with the new limit break, these return the totals at which the stage just
            // finished ended.
            EXPECT_EQ(GetMaximumLevelBasedOnLimitBreak(limitBreak), level);
            EXPECT_EQ(GetMaximumRankUpBasedOnLimitBreak(limitBreak), rank);
        } else if (GetRankingLevelForCurrentLimitBreakLevel(rank, limitBreak) < stage.level / 10) {
            ++rank;
        } else {
            ++level;
        }
    }
    EXPECT_EQ(level, 150);
    // After the last limit break the final stage keeps counting, 10 - 6 = 4, and a rank behind its
    // stage gives zero, not a negative number.
    EXPECT_EQ(GetRankingLevelForCurrentLimitBreakLevel(rank, 5), 4);
    EXPECT_EQ(GetRankingLevelForCurrentLimitBreakLevel(0, 3), 0);
}

}  // namespace
