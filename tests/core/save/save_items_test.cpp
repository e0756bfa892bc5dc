/*
 * Exercises the rules by which the save records weapons, gear and heroes: levels, ownership,
 * equipped slots, ability bonuses and inventory limits. Ownership comes first, since equipping an
 * item that is not owned writes nothing, and removing an item clears the entries that the other
 * writers made for it. Several tests compare the whole store, so an entry left behind or written
 * for nothing fails them too.
 */
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using SaveItems = ProfileTest;
using enum WeaponBackpackSlot;

TEST_F(SaveItems, LevelsOnlyRiseAndNeedTheCompareValue) {
    // The first round sets the levels, the second offers lower ones, and the third offers higher
    // ones with a wrong compare value. The offsets 0 to 3 keep the four levels apart, so a
    // mixed-up key would show.
    for (const auto& [level, compareValue] : {std::pair{15, COMPARE}, {12, COMPARE}, {99, 0}}) {
        Saved().UpdateWeaponUpgradeLevel("w", level, compareValue);
        Saved().UpdateWeaponRankingLevel("w", level + 1, compareValue);
        Saved().UpdateWeaponLimitBreakLevel("w", level + 2, compareValue);
        Saved().UpdateHeroUpgradeLevel("h", level + 3, compareValue);
        EXPECT_EQ(Saved().GetWeaponUpgradeLevel("w"), 15);
        EXPECT_EQ(Saved().GetWeaponRankingLevel("w"), 16);
        EXPECT_EQ(Saved().GetWeaponLimitBreakLevel("w"), 17);
        EXPECT_EQ(Saved().GetHeroUpgradeLevel("h"), 18);
    }
}

TEST_F(SaveItems, NothingIsOwnedOrEquippedWithoutTheRightToIt) {
    // The wrong compare value 0 keeps "x" from being owned, and each equipping call after that
    // must then refuse it.
    Saved().UpdateOwnershipStatusForWeapon("x", 0);
    Saved().UpdateOwnershipStatusForGear("x", 0);
    Saved().UpdateOwnershipStatusForHero("x", 0);
    Saved().UpdateTrialWeapon("x", 0);
    Saved().UpdateUsingWeapon(LoadoutButton::Button_Weapon_0, "x");
    Saved().UpdateUsingWeaponForBackpackSlot(Slot_0, 0, "x", true);
    Saved().UpdateUsingGearForBackpackSlot(Slot_0, 0, "x", true);
    Saved().UpdateUsingHero("x");
    EXPECT_THAT(mStore.All(), testing::IsEmpty());
}

TEST_F(SaveItems, RemovingAnItemLeavesNoTraceOfItAndTouchesNoOther) {
    Saved().UpdateUsingWeaponForBackpackSlot(Slot_1, 1, NewWeapon(2), true);
    Saved().UpdateUsingGearForBackpackSlot(Slot_1, 1, NewGear(2), true);
    // Taken while another weapon and another piece of gear are equipped, so the comparison at the
    // end shows both leftovers of the removed items and harm done to these.
    const auto before = mStore.All();

    const std::string weapon = NewWeapon(5);
    const std::string gear = NewGear(5, GearKind::Gadget);
    Saved().UpdateOwnershipStatusForWeapon(weapon, COMPARE);
    Saved().UpdateWeaponUpgradeLevel(weapon, 30, COMPARE);
    Saved().UpdateWeaponRankingLevel(weapon, 1, COMPARE);
    Saved().UpdateWeaponLimitBreakLevel(weapon, 1, COMPARE);
    // Each item sits in two backpacks, so a removal that stops at the first slot found would leave
    // an entry.
    for (const int backpack : {1, 2}) {
        Saved().UpdateUsingWeaponForBackpackSlot(Slot_2, backpack, weapon, true);
        Saved().UpdateUsingGearForBackpackSlot(Slot_3, backpack, gear, true);
    }
    // The key ends with the slot and then the backpack: Slot_2 in backpack 1 gives 21.
    EXPECT_EQ(mStore.GetText("wp_backpack_slot_21"), weapon);
    EXPECT_EQ(Saved().HasUsedWeaponForBackpack(weapon, 2), Slot_2);
    // The gear is in backpacks 1 and 2 only; without a backpack number the search covers them all.
    EXPECT_FALSE(Saved().HasUsedGearForBackpack(gear, 0));
    EXPECT_TRUE(Saved().HasUsedGearForBackpack(gear));

    Saved().RemoveOwnershipStatusForWeapon(weapon);
    Saved().RemoveOwnershipStatusForGear(gear);
    EXPECT_EQ(mStore.All(), before);
}

TEST_F(SaveItems, ARemovedWeaponLeavesTheLoadout) {
    const std::string weapon = NewWeapon(1);
    Saved().UpdateUsingWeapon(LoadoutButton::Button_Weapon_2, weapon);
    EXPECT_EQ(Saved().GetIdOfUsingWeapon(LoadoutButton::Button_Weapon_2), weapon);
    Saved().RemoveOwnershipStatusForWeapon(weapon);
    EXPECT_EQ(Saved().GetIdOfUsingWeapon(LoadoutButton::Button_Weapon_2), "");
    // Removing the last owned weapon deletes the list's entry instead of leaving an empty text.
    EXPECT_FALSE(mStore.Has("list_owned_weapons"));
}

TEST_F(SaveItems, BonusesStayWithinTheStarsAndAreReplacedOnlyOnRequest) {
    // Bonus indexes count from 0. A weapon with 3 stars takes index 2 but not 3; gear takes index
    // 2 with 2 stars but not with 1. The replace flag does not lift these limits.
    Saved().UpdateAbilityBonusIDForWeapon(3, 3, 7, "w", true);
    Saved().UpdateAbilityBonusIDForGear(2, 1, 7, "g", true);
    Saved().UpdateRarityOfWeaponAbilityBonus(7, 3, 0, "w", true);
    EXPECT_THAT(mStore.All(), testing::IsEmpty());

    Saved().UpdateAbilityBonusIDForWeapon(2, 3, 7, "w", false);
    Saved().UpdateAbilityBonusIDForWeapon(2, 3, 8, "w", false);
    Saved().UpdateRarityOfWeaponAbilityBonus(7, 3, 2, "w", false);
    // Replacing is allowed here, yet the 2 stays: the rarity 3 itself is refused.
    Saved().UpdateRarityOfWeaponAbilityBonus(7, 3, 3, "w", true);
    EXPECT_EQ(Saved().TryToGetRarityOfWeaponAbilityBonus(7, "w"), 2);
    // Putting bonus 8 in the place of 7 also drops the rarity stored for 7, so no entry outlives
    // its bonus.
    Saved().UpdateAbilityBonusIDForWeapon(2, 3, 8, "w", true);
    EXPECT_EQ(Saved().TryToGetAbilityBonusIDOfWeapon(2, "w"), 8);
    EXPECT_FALSE(Saved().TryToGetRarityOfWeaponAbilityBonus(7, "w"));

    Saved().UpdateAbilityBonusIDForGear(2, 2, 7, "g", false);
    // The 5 must be refused outright. Had it been stored, the next call, which may not replace,
    // could not have put 4 there.
    Saved().UpdateRarityOfGearAbilityBonus(7, 5, "g", false);
    Saved().UpdateRarityOfGearAbilityBonus(7, 4, "g", false);
    EXPECT_EQ(Saved().TryToGetRarityOfGearAbilityBonus(7, "g"), 4);
}

// A value that its enumeration does not name builds no key of a slot or tutorial of its own; a loadout button beyond
// the four is the last one.
TEST_F(SaveItems, ValuesOutsideTheirEnumerationsKeepToTheKnownKeys) {
    EXPECT_EQ(Saved().GetKeyForUsingWeapon(static_cast<LoadoutButton>(7)), "using_weapon_3");
    EXPECT_EQ(Saved().GetKeyOfWeaponUsingForBackpackSlot(static_cast<WeaponBackpackSlot>(4), 1), "");
    EXPECT_EQ(Saved().GetKeyOfGearUsingForBackpackSlot(static_cast<WeaponBackpackSlot>(-1), 0), "");
    EXPECT_EQ(Saved().GetKeyForTutorialState(static_cast<TutorialKind>(9)), "");

    Saved().SetTutorialStateToCompleted(static_cast<TutorialKind>(9));
    EXPECT_FALSE(Saved().HasCompletedForTutorialState(static_cast<TutorialKind>(9)));
    EXPECT_THAT(mStore.All(), testing::IsEmpty());
}

TEST_F(SaveItems, AnInventoryIsFullFromItsLimitOn) {
    // With the limit at 20 there is room at 19 owned and none from 20 on. The loop runs to 256
    // because a count held in one byte would wrap to 0 there and report room again.
    for (int owned = 1; owned <= 256; ++owned) {
        NewWeapon(1);
        NewGear(1);
        ASSERT_EQ(Saved().IsEnoughSpaceForReceiveNewWeaponInGamePlay(), owned < 20) << owned;
        ASSERT_EQ(Saved().IsEnoughSpaceForReceiveNewGearInGamePlay(), owned < 20) << owned;
    }
    // With true the new limit takes hold, and 256 weapons leave room again; with false the gear
    // keeps its old limit and stays full.
    Saved().UpdateAmountLimitSlotForWeaponInventory(260, true);
    Saved().UpdateAmountLimitSlotForGearInventory(260, false);
    EXPECT_TRUE(Saved().IsEnoughSpaceForReceiveNewWeaponInGamePlay());
    EXPECT_FALSE(Saved().IsEnoughSpaceForReceiveNewGearInGamePlay());
}

}  // namespace

}  // namespace Zorvan3D
