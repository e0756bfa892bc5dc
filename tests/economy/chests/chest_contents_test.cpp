#include "economy/chests/chest_contents.h"

#include <map>

#include "core/config/chests/chest_configuration.h"
#include "support/world_test.h"

namespace {

using namespace Zorvan3D;

TEST(ChestContentsRange, ReadsAsOneAmountOrAsItsEnds) {
    EXPECT_EQ(RangeText({100, 100}), "100");
    EXPECT_EQ(RangeText({100, 149}), "100-149");
    EXPECT_EQ(RangeText({0, 0}), "0");
}

class ChestContentsTest : public WorldTest {};

// Many openings of every chest and arena that is shipped: what each gives lies within the ranges that its pages
// show, and each certain currency comes close to both ends of its range, so that a page promises neither less nor more
// than the chest. The sum of three kinds of tokens seldom reaches its ends.
TEST_F(ChestContentsTest, EveryOpeningLiesWithinTheRangesShownAndReachesTheirEnds) {
    constexpr int OPENINGS = 4000;
    for (const std::string chest : {"small", "medium", "epic", "legendary", "silver", "gold", "magic", "shop_legendary",
                                    "pass_silver", "pass_gold", "pass_magic", "pass_legendary", "tutorial", "xray"}) {
        const auto configuration = mContent->LoadAsset<Zorvan3D_ChestConfiguration>("chests/" + chest);
        for (int arena = 0; arena < static_cast<int>(configuration->ArenaChestRewards().size()); ++arena) {
            SCOPED_TRACE(chest + " in arena " + std::to_string(arena));
            const ChestContents contents = ContentsOf(*configuration, arena);
            std::map<Currentcy, AmountRange> seen;
            AmountRange tokensSeen{1 << 30, -1};
            for (int opening = 0; opening < OPENINGS; ++opening) {
                int tokens = 0;
                const CurrencyBag reward = *configuration->GetRewardChestAtAreana(arena);
                for (const auto& [currency, amount] : reward) {
                    if (const auto range = contents.CertainOf(currency)) {
                        auto [entry, isNew] = seen.try_emplace(currency, AmountRange{amount, amount});
                        entry->second.least = std::min(entry->second.least, amount);
                        entry->second.most = std::max(entry->second.most, amount);
                    } else {
                        tokens += amount;
                    }
                }
                tokensSeen.least = std::min(tokensSeen.least, tokens);
                tokensSeen.most = std::max(tokensSeen.most, tokens);
            }
            for (const auto& [currency, range] : seen) {
                const AmountRange shown = *contents.CertainOf(currency);
                const int slack = (shown.most - shown.least) / 100;
                EXPECT_GE(range.least, shown.least);
                EXPECT_LE(range.most, shown.most);
                EXPECT_LE(range.least, shown.least + slack);
                EXPECT_GE(range.most, shown.most - slack);
            }
            EXPECT_GE(tokensSeen.least, contents.tokens.least);
            EXPECT_LE(tokensSeen.most, contents.tokens.most);
            EXPECT_EQ(contents.items, configuration->GetAmountWeapon(arena) + configuration->GetAmountGear(arena));
        }
    }
}

}  // namespace
