/*
 * Checks the prices and refunds of the game's economy: currencies and waiting time turned into
 * rubies, what salvaging a weapon returns, and what a trial weapon costs. The fixture authors a
 * weapon with flat step costs, so each expected amount is a simple product of levels and price.
 * Trial prices depend on the saved backpacks, so those tests first write owned and equipped
 * weapons to the save and then ask for the price.
 */
#include "core/utils/economy.h"

#include <climits>

#include "core/save/save_and_load_data_manager.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using namespace Zorvan3D_GameUtils;
using enum Currentcy;
using Save = Zorvan3D_SaveAndLoadDataManager;

// Twenty coins or ten tokens make a ruby, and each currency rounds up by itself: 1001 coins give
// 51 and 19 tokens give 2, together 53, where rounding the sum once would give 52. Rubies count
// one for one.
TEST(Rubies, EachCurrencyAndEachQuarterHourRoundsUp) {
    const std::pair<CurrencyBag, int> bags[] = {
        {{}, 0},
        {{{Coin, 1001}, {PistolToken, 19}}, 53},
        {{{Coin, 600}, {Ruby, 30}}, 60},
        {{{HeroToken, 1}, {GadgetGearToken, 11}}, 3},
    };
    for (const auto& [bag, rubies] : bags) EXPECT_EQ(GetRubyFromOtherCurrency(bag), rubies);
    // Every started 900 seconds costs one ruby, and a wait that is over costs nothing. The
    // extremes guard against overflow: adding 899 to INT_MAX before an int division would wrap.
    for (const auto& [seconds, rubies] : {std::pair{INT_MIN, 0},
                                          {-901, 0},
                                          {-5, 0},
                                          {0, 0},
                                          {1, 1},
                                          {900, 1},
                                          {901, 2},
                                          {3600, 4},
                                          {INT_MAX, 2386093}}) {
        EXPECT_EQ(CalculateGemMustPayForOpenImmediately(seconds), rubies) << seconds;
    }
}

// A five-star weapon whose upgrades cost 100 coins, its rank-ups 10 tokens, and its limit breaks 7 rubies.
class Economy : public ConfigTest {
protected:
    Economy() {
        Author("config/even.yaml", R"(
extends: weapons/pistol_5
_listUpgradeLevels: {each: {_listCurrenciesInfoForUpgrade: [{_upgradePrice: 100}]}}
_listRankingLevels:
  each: {_listCurrenciesInfoForRankingLevel: [{_upgradeByCurrentcyKind: PistolToken, _upgradePrice: 10}]}
_listLimitBreakLevel: {each: {_listCurrenciesInfoForLimitBreak: [{_upgradeByCurrentcyKind: Ruby, _upgradePrice: 7}]}})");
        Spawn("Zorvan3D_SaveAndLoadDataManager: {}");
        mWeapon = Load<Zorvan3D_WeaponConfigurations>("even");
    }

    // Makes a weapon owned, gives it its levels and equips it, all through the save manager. Each
    // ownership or level update must be passed the compare value from the getter of that same
    // field.
    static void Carry(const std::string& id, WeaponBackpackSlot slot, int backpack, WeaponLevels levels) {
        Save& save = *Save::Instance;
        save.UpdateOwnershipStatusForWeapon(id, Save::GetSecurityCompareValueInRuntimeFor_OwnWeapon());
        save.UpdateWeaponUpgradeLevel(id, levels.upgradeLevel,
                                      Save::GetSecurityCompareValueInRuntimeFor_WeaponUpgradeLevel());
        save.UpdateWeaponRankingLevel(id, levels.rankingLevel,
                                      Save::GetSecurityCompareValueInRuntimeFor_WeaponRankingLevel());
        save.UpdateWeaponLimitBreakLevel(id, levels.limitBreakLevel,
                                         Save::GetSecurityCompareValueInRuntimeFor_WeaponLimitBreakLevel());
        save.UpdateUsingWeaponForBackpackSlot(slot, backpack, id, true);
    }

    int TrialPrice() const { return GetPayingRubyToBuyTrialWeaponBasedOnBestUsingWeaponInCurrentBackpack(mWeapon); }

    engine::Ref<Zorvan3D_WeaponConfigurations> mWeapon;
};

TEST_F(Economy, SalvageRefundsAllProgressOnTopOfTheDefaults) {
    const Zorvan3D_WeaponInfo owned("weapon", mWeapon);
    Spawn(R"(
Zorvan3D_WeaponManager:
  _listWeaponConfigurations: []
  _bonusAblityConfigurations: items/weapon_bonuses
  _weaponBonusAbilityIcon: items/weapon_bonus_icons
  _defaultResourceFromSalvageWeaponSO:
    _listDefaultResourcesFromSalvageWeapon:
      - {_weaponKind: Pistol, _rarity: 4, _listDefaultResources: [{_amountCurrency: 1}]}
      - {_weaponKind: Pistol, _rarity: 5, _listDefaultResources: [{_amountCurrency: 2}, {_amountCurrency: 3}]})");
    // Defaults are looked up by both kind and star count, and a pair that is not listed yields an
    // empty bag.
    EXPECT_EQ(GetDefaultResourceFromSalvageWeapon({"weapon", Load<Zorvan3D_WeaponConfigurations>("weapons/pistol_1")}),
              CurrencyBag{})
        << "a kind and star count without defaults";
    // The two five-star defaults name no currency, so both count as coins and merge into one
    // entry, 2 + 3 = 5.
    EXPECT_EQ(GetWeaponResourceSalvage(owned, 0, 0, 0), (CurrencyBag{{Coin, 5}}));
    // Progress is refunded in full: 150 x 100 coins plus the default 5, 10 x 10 tokens, and 5 x 7
    // rubies.
    EXPECT_EQ(GetWeaponResourceSalvage(owned, 150, 10, 5),
              (CurrencyBag{{Coin, 15005}, {PistolToken, 100}, {Ruby, 35}}));
    EXPECT_FALSE(GetWeaponResourceSalvage({}, 0, 0, 0));
}

TEST_F(Economy, TheTrialIsPricedByTheBestWeaponOfTheCurrentBackpack) {
    Carry("new", WeaponBackpackSlot::Slot_0, 0, {});
    // A weapon without any progress is no base for a trial, so none is set up and the price is
    // zero.
    EXPECT_FALSE(TryToSetupTrialWeaponBasedOnBestUsingWeaponsInCurrentBackpack());
    EXPECT_EQ(TrialPrice(), 0);

    Carry("best", WeaponBackpackSlot::Slot_1, 0, {12, 1, 1});
    // Equal in level to the best weapon but behind in rank and limit break; priced by this one,
    // the trial would cost only 60. The finished weapon below sits in the other backpack and must
    // not count yet.
    Carry("tied", WeaponBackpackSlot::Slot_3, 0, {12, 0, 0});
    Carry("finished", WeaponBackpackSlot::Slot_0, 1, {150, 10, 5});
    // The price is that of raising the offered weapon to the best one's levels: 12 x 100 coins are
    // 60 rubies, 10 tokens are 1, and one limit break is 7.
    EXPECT_EQ(TrialPrice(), 60 + 1 + 7);

    Save::Instance->UpdateIndexOfUsingBackpack(1);
    EXPECT_EQ(TrialPrice(), 750 + 10 + 35);
    // Without a weapon to offer, the answer is a prohibitive price rather than zero, which would
    // read as free.
    EXPECT_EQ(GetPayingRubyToBuyTrialWeaponBasedOnBestUsingWeaponInCurrentBackpack(nullptr), 100'000);
}

}  // namespace
