/*
 * Checks how a medal count maps to the zero-based index of the highest tier reached, on small tier
 * lists written inline.
 */
#include "core/config/economy/elite_pass_so.h"
#include "economy/elite_pass/elite_pass_ui.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using ElitePassTiers = ConfigTest;

// Below the first tier's requirement no tier is reached, so none can be claimed.
TEST_F(ElitePassTiers, NoTierIsReachedBelowTheFirstRequirement) {
    const auto pass = Sketch<Zorvan3D_ElitePassSO>(R"(
_listTierInfo:
  - {_amountMedalTokensToUnlock: 10}
  - {_amountMedalTokensToUnlock: 20}
  - {_amountMedalTokensToUnlock: 30})");
    // Requirements add up from tier to tier: 10, then 10 + 20 = 30, then 30 + 30 = 60. So 29
    // medals still give tier 0, and 999 stop at the last.
    for (const auto& [medals, tier] : {std::pair{0, -1}, {9, -1}, {10, 0}, {29, 0}, {30, 1}, {60, 2}, {999, 2}}) {
        EXPECT_EQ(Zorvan3D_ElitePassUI::ReachedTier(*pass, medals), tier) << medals;
    }
    const auto empty = Sketch<Zorvan3D_ElitePassSO>("_listTierInfo: []");
    EXPECT_EQ(Zorvan3D_ElitePassUI::ReachedTier(*empty, 50), -1);
}

}  // namespace
