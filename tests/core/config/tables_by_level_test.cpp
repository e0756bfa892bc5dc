/*
 * Builds small YAML tables with Sketch and checks what their lookups return on, between and beyond
 * the rows. Each test sketches its own tables, so no state passes from one to the next. What an
 * out-of-range key gives differs by table: some fall back to the nearest row, others answer -1,
 * zero or nothing, and these tests pin down which.
 */
#include "core/config/economy/elite_pass_so.h"
#include "core/config/economy/event_map_so.h"
#include "core/config/economy/level_rewards.h"
#include "core/config/economy/user_exp_configurations.h"
#include "core/config/level/boss_configurations.h"
#include "core/config/level/loot_item_config.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using TablesByLevel = ConfigTest;

// Costs add up from tier to tier, to 10, 110 and 260, so 109 medals stay at tier 0 and 110 reach
// tier 1. Too few medals for even the first tier still give 0.
TEST_F(TablesByLevel, MedalsReachATierOnceTheyCoverItAndAllBeforeIt) {
    const auto pass = Sketch<Zorvan3D_ElitePassSO>(R"(
_listTierInfo:
  - {_amountMedalTokensToUnlock: 10, _newChestFreePass: {_amount: 1}, _newHeroElitePass: {_amount: -1}}
  - {_amountMedalTokensToUnlock: 100}
  - {_amountMedalTokensToUnlock: 150, _amountGearTokenElitePass: 7, _newGearElitePass: {_amount: 2}})");
    for (const auto& [medals, tier] : {std::pair{-5, 0}, {9, 0}, {109, 0}, {110, 1}, {259, 1}, {260, 2}, {9999, 2}}) {
        EXPECT_EQ(pass->GetTierLevel(medals), tier) << medals;
    }
    // The sum includes the tier asked for, and past the end the last cost counts again: tier 3
    // gives 10 + 100 + 150 + 150 = 410.
    for (const auto& [tier, medals] : {std::pair{-1, 0}, {1, 110}, {3, 410}}) {
        EXPECT_EQ(pass->GetSpentedMedalToken(tier), medals) << tier;
    }
    // Tier -1 reads the first row and tier 9 the last. An amount of -1 counts as no reward, and
    // the last row yields its 7 tokens without adding the 2 of its gear.
    EXPECT_EQ(pass->GetAmountFreePassRewards(-1), 1);
    EXPECT_EQ(pass->GetAmountElitePassPassRewards(0), 0);
    EXPECT_EQ(pass->GetAmountElitePassPassRewards(9), 7);
}

TEST_F(TablesByLevel, ExperienceGivesTheHighestLevelThatItReaches) {
    const auto levels = Sketch<Zorvan3D_UserEXPConfigurations>(R"(
_listUnlockUIData: [{_UIName: Event, _unlockLevel: 3}]
_listUserLevelData:
  - {_level: 1, _expNeeddedForThisLevel: 10}
  - {_level: 2, _expNeeddedForThisLevel: 100}
  - {_level: 3, _expNeeddedForThisLevel: 300})");
    for (const auto& [exp, level] : {std::pair{9, 0}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {9999, 3}}) {
        EXPECT_EQ(levels->GetLevelFromExp(exp), level) << exp;
    }
    // Level 0 needs nothing, while -1 and 7, which have no row, both give the top row's 300.
    for (const auto& [level, exp] : {std::pair{-1, 300}, {0, 0}, {1, 10}, {2, 100}, {7, 300}}) {
        EXPECT_EQ(levels->GetEXPNeeddedForLevel(level), exp) << level;
    }
    EXPECT_EQ(levels->GetUnlockLevel(UIName::Event), 3);
    EXPECT_EQ(levels->GetUnlockLevel(UIName::Shop), 0);
}

TEST_F(TablesByLevel, ALevelAwardsItsFirstRowOrNothing) {
    const auto chests = Sketch<Zorvan3D_ChestRewardConfigurations>(
        "_kindOfChestRewards: [{_zone: 1, _level: 2, _area: 3, _kindOfChest: 4}, {_zone: 1, _level: 2, _area: 3}]");
    // Both rows match this key and the first one wins. Area 0 matches neither, which gives -1 and
    // not 0.
    EXPECT_EQ(chests->GetKindOfChest(1, 2, 3), 4);
    EXPECT_EQ(chests->GetKindOfChest(1, 2, 0), -1);

    const auto experience =
        Sketch<Zorvan3D_EXPRewardConfigurations>("_kindOfEXPRewards: [{_level: 1, _amountEXP: 60}]");
    EXPECT_EQ(experience->GetAmountEXP(0, 1, 0), 60);
    EXPECT_EQ(experience->GetAmountEXP(1, 1, 0), -1);
}

TEST_F(TablesByLevel, AnEventHasNoLevelPastItsLastButAnEnemyKeepsItsNearest) {
    const auto event = Sketch<Zorvan3D_EventMapSO>("_listCustomEventMaps: [{_listEventMapInfo: [{}, {_maxArea: 2}]}]");
    // With a single map the random index can only be 0. The maximum level is itself a valid index,
    // here 1, so 2 is the first to give nothing.
    const Zorvan3D_CustomEventMap& map = *event->GetCustomEventMap(event->GetRandomCustomEventMapIndex());
    EXPECT_EQ(map.GetEventMapInfo(map.GetMaxLevel())->MaxArea(), 2);
    EXPECT_FALSE(map.GetEventMapInfo(2) || map.GetEventMapInfo(-1) || event->GetCustomEventMap(1));

    const auto boss = Sketch<Zorvan3D_SumoBossConfigurations>(
        "{_listEnemyLevels: [{_health: 1}, {_health: 2}], _rollingSkill: {_ratioSkillDamageCompareToNormalDamage: "
        "2.5}}");
    EXPECT_EQ(boss->GetEnemyLevelInfo(-3).Health(), 1);
    EXPECT_EQ(boss->GetEnemyLevelInfo(99).Health(), 2);
    EXPECT_EQ(boss->RollingSkill().RatioSkillDamageCompareToNormalDamage(), 2.5f);
    EXPECT_EQ(boss->StompingSkill().RatioSkillDamageCompareToNormalDamage(), 1.f);
}

TEST_F(TablesByLevel, LootGoesByChapterAndByRaritiesThatCountFromOne) {
    const auto loot = Sketch<Zorvan3D_LootItemConfig>("_listLootItemInfos: [{_chapter: 2, _ratioToDropCoin: 0.5}]");
    EXPECT_EQ(loot->GetLootItemInfo(2)._ratioToDropCoin, 0.5f);
    // A chapter without a row yields an entry of zeros, not the nearest chapter's.
    EXPECT_EQ(loot->GetLootItemInfo(0)._ratioToDropCoin, 0.f);
    for (const auto& [rarity, coins] : {std::pair{0, 0}, {1, 1}, {3, 20}, {5, 500}, {6, 0}}) {
        EXPECT_EQ(loot->GetAmountCoins(rarity), coins) << rarity;
    }
}

}  // namespace
