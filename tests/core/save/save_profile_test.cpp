/*
 * Checks what a player's save holds after restarts, for a new player, and when its entries are
 * unreadable. The first group runs the whole game on a folder: writes reach the disk with the
 * frame, so a test calls EndFrame before Launch to keep them and leaves it out to lose them. The
 * second group works on the store directly, planting raw entries under their keys and reading them
 * through the save's getters, which fall back to a default or to nothing instead of failing.
 */
#include <climits>

#include "app/game.h"
#include "core/utils/season.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using engine::DateTime;
using engine::TimeSpan;

// The whole game on a save on disk, one launch after another.
class SavedProfile : public ProfileTest {
protected:
    void SetUp() override {
        // The fixture's own world goes first, so that the game's world is the only one when it
        // starts.
        mWorld.reset();
        Launch();
    }

    // Whatever ran before is cut off, as if it had been killed.
    void Launch() {
        // The old game is gone before the next one opens the same folder. The device is shared, so
        // its clock and version carry over from launch to launch.
        mGame.reset();
        mGame.emplace(Options{.saveFolder = mFolder.Path() / "save"}, mDevice);
        EndFrame();
    }

    void EndFrame() { mGame->World().RunFrame(FRAME); }

    std::optional<Game> mGame;
};

TEST_F(SavedProfile, SurvivesARestart) {
    const std::string weapon = NewWeapon(3, WeaponKind::Snip);
    const std::string gear = NewGear(4, GearKind::Gadget);
    // Kept from before the restart and later compared exactly, so the stored text must preserve
    // the float without rounding.
    const float roll = Saved().GetAllowanceOfWeaponAttributes(weapon)->allowanceDamage;
    const DateTime opensAt = mDevice.UtcNow() + TimeSpan::FromHours(4);
    Saved().UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_3, 2, weapon, true);
    Saved().UpdateUsingGearForBackpackSlot(WeaponBackpackSlot::Slot_1, 0, gear, true);
    Saved().UpdateOwnershipStatusForHero("hero_id_2", COMPARE);
    Saved().UpdateUsingHero("hero_id_2");
    Saved().UpdateIndexOfChoosedHeroABForTonggleHeroAB("hero_id_2", 3, 1);
    Saved().UpdateOwningChest(2, 7, true);
    Saved().UpdateOwningChestArenaIndex(2, 4, true);
    Saved().UpdateCountTimeChest(2, opensAt);
    // Without this frame the launch would drop everything written above.
    EndFrame();
    Launch();

    EXPECT_EQ(Weapons().GetWeaponInfo(weapon).WeaponConfiguration()->WeaponKind(), WeaponKind::Snip);
    EXPECT_EQ(Weapons().GetCollectionsForBonusAbilitiesOfWeapon(Weapons().GetWeaponInfo(weapon)).size(), 3u);
    EXPECT_EQ(Saved().GetAllowanceOfWeaponAttributes(weapon)->allowanceDamage, roll);
    EXPECT_EQ(Gears().GetGearInfo(gear).GearConfigurations()->GearStar(), 4);
    EXPECT_EQ(Saved().GetIDOfUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_3, 2), weapon);
    EXPECT_EQ(Saved().GetIDOfUsingGearForBackpackSlot(WeaponBackpackSlot::Slot_1, 0), gear);
    EXPECT_EQ(Saved().GetIDOfUsingHero(), "hero_id_2");
    EXPECT_EQ(Saved().GetIndexOfChoosedHeroABForTonggleHeroAB("hero_id_2", 3), 1);
    EXPECT_EQ(Saved().TryToGetChestID(2), 7);
    EXPECT_EQ(Saved().TryToGetOwningChestArenaIndex(2), 4);
    EXPECT_EQ(Saved().GetCountTimeChest(2), opensAt);
}

TEST_F(SavedProfile, AnItemReachesTheDiskWholeOrNotAtAll) {
    const std::string kept = NewWeapon(2);
    EndFrame();
    // No frame ends between this weapon and the launch, so none of its entries may be found
    // afterwards.
    const std::string cutOff = NewWeapon(2);
    Launch();

    EXPECT_THAT(Saved().GetListOwnedWeapons(), testing::ElementsAre(kept));
    EXPECT_TRUE(Saved().HasOwnedWeapon(kept) && Saved().ISNewWeapon(kept));
    // An item's own entries have keys that end with its ID, so the suffix finds a leftover of any
    // kind.
    for (const auto& [key, value] : mGame->Store().All()) EXPECT_FALSE(key.ends_with(cutOff)) << key;
}

TEST_F(SavedProfile, TheBootSceneKeepsEachManagerOnItsOwnRoot) {
    const auto save = Save::Instance;
    engine::LoadScene("LoadingHomeScreen");
    EndFrame();
    EndFrame();
    EXPECT_EQ(Save::Instance, save);
    // The Save from before the scene load must be the one that stays, with no second one beside
    // it.
    EXPECT_EQ(engine::FindAll<Save>().size(), 1u);
    for (const auto& kept : mGame->World().KeptStage().Children()) {
        // Two managers sharing a root would count 2 here, and destroying one's object would then
        // take the other with it.
        EXPECT_EQ(kept->GetComponents<engine::Component>().size(), 1u) << kept->Name();
    }
}

using StoredValues = ProfileTest;

TEST_F(StoredValues, ANewPlayerHasTheDefaults) {
    EXPECT_EQ(Saved().GetShowingEvent(), GameMode::ClassicMode);
    EXPECT_EQ(Saved().GetRemainingPlaysOfDefusalBombMode(), 3);
    // A new player starts at 1, whereas an unreadable entry reads as 0, so absent and damaged are
    // different cases.
    EXPECT_EQ(Saved().GetOrderClaimDailyGift(), 1);
    EXPECT_EQ(Saved().GetBeganTimeOfShowingInterstitialAds(), mDevice.UtcNow());
    EXPECT_TRUE(Saved().GetBGMSettings() && Saved().GetJoystickSettings() && Saved().CanDropWeaponInGamePlay());
    EXPECT_FALSE(Saved().IsShowedEffectOfUnlockingShopUIEffect() || Saved().IsPremiumUser());
    EXPECT_FALSE(Saved().GetConfigIDOfLegendaryWeaponIsShowingInShop());
}

TEST_F(StoredValues, GarbageReadsAsZeroOrAbsent) {
    const char* const keys[] = {
        "coin_currentcy",     "r_p_classic_m",         "order_claim_dg",    "limit_weapon_slots",
        "hero_boughtstate_h", "tutorial_state_0",      "user_bought_iap",   "i_showing_event",
        "claimmed_time_dg",   "stime_showing_event_1", "open_chest_time_0", "weapon_allowance_att_w",
    };
    // The first plants a plain integer, the second bytes that are neither valid UTF-8 nor JSON,
    // and the third a number that fits 64 bits but not an int. Read as a date, the third holds
    // more ticks than the latest date has.
    const std::function<void(const char*)> damages[] = {
        [&](const char* key) { mStore.SetInt(key, 7); },
        [&](const char* key) { mStore.SetText(key, "{\"\xff: rubbish"); },
        [&](const char* key) { mStore.SetText(key, "9223372036854775807"); },
    };
    for (const auto& damage : damages) {
        std::ranges::for_each(keys, damage);
        EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Coin), 0);
        EXPECT_EQ(Saved().GetRemainingPlaysOfClassicMode(), 0);
        EXPECT_EQ(Saved().GetOrderClaimDailyGift(), 0);
        // The limit falls back to 20 and not to 0, with which even an empty inventory would count
        // as full.
        EXPECT_EQ(Saved().GetAmountLimitSlotsForWeaponInventory(), 20);
        EXPECT_EQ(Saved().GetShowingEvent(), GameMode::ClassicMode);
        EXPECT_EQ(Saved().GetClaimmedTimeOfDailyGift(), DateTime::Min());
        EXPECT_FALSE(Saved().HasOwnedHero("h") || Saved().IsPremiumUser());
        EXPECT_FALSE(Saved().HasCompletedForTutorialState(TutorialKind::Attack));
        EXPECT_FALSE(Saved().GetBeganTimeOfShowingEvent(GameMode::ClassicMode));
        EXPECT_FALSE(Saved().HasInCountDownAtChestIndex(0));
        EXPECT_FALSE(Saved().GetAllowanceOfWeaponAttributes("w"));
    }
}

TEST_F(StoredValues, WritersKeepTheirRules) {
    Saved().UpdateMapIndex(2);
    // The map index only rises, so going back to 1 is ignored.
    Saved().UpdateMapIndex(1);
    EXPECT_EQ(Saved().GetCurrentMapIndex(), 2);

    // Starting one below the maximum, the first update reaches INT_MAX and the second must stay
    // there instead of overflowing.
    mStore.SetInt("user_seasion", INT_MAX - 1);
    Saved().UpdateUserSeasion();
    Saved().UpdateUserSeasion();
    EXPECT_EQ(Saved().GetUserSeasion(), INT_MAX);

    Saved().UpdateUserPremiumState(true, COMPARE);
    EXPECT_TRUE(Saved().IsPremiumUser());
    // A wrong compare value does not leave the state as it was: it ends the premium state, even
    // though the call passes true.
    Saved().UpdateUserPremiumState(true, 0);
    EXPECT_FALSE(Saved().IsPremiumUser());

    Saved().UpdateClaimStateOfFreePassTier(3, true);
    EXPECT_TRUE(Saved().HasClaimedFreePassReward(3));
    EXPECT_FALSE(Saved().HasClaimedElitePassReward(3));

    Saved().UpdateOwningChest(0, 5, false);
    // Without the replace flag the chest already in the slot stays, so 5 is read back and not 6.
    Saved().UpdateOwningChest(0, 6, false);
    Saved().UpdateOwningChestArenaIndex(0, 2, true);
    EXPECT_EQ(Saved().TryToGetChestID(0), 5);
    // Removing the chest takes its arena index along, so the next chest in the slot cannot inherit
    // it.
    Saved().RemoveOwningChest(0);
    EXPECT_FALSE(Saved().TryToGetOwningChestArenaIndex(0));

    Saved().UpdateCountTimeChest(0, DateTime::FromTicks(5));
    // The text is the date's .NET binary form: 2^62, which marks UTC, plus the 5 ticks.
    EXPECT_EQ(mStore.GetText("open_chest_time_0"), "4611686018427387909");

    // The chest that waits for a free slot reads back as two bytes.
    Saved().UpdateChestNeedToReplace(0x103);
    Saved().UpdateChestArenaIndexNeedToReplace(-1);
    // Only the low byte is kept: 0x103 becomes 3, and -1 becomes 0xFF, which is 255.
    EXPECT_EQ(Saved().GetKindOfChestNeedToReplace(), 3);
    EXPECT_EQ(Saved().GetArenaIndexChestNeedToReplace(), 255);
}

TEST_F(StoredValues, OnlyANewVersionOrALostStartBeginsANewSeason) {
    // Asking for the remaining time is not a plain read: the same call begins a new season when
    // one is due. Dividing by 86,400 turns seconds into days.
    const auto daysLeft = [] {
        return Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate() / 86'400;
    };
    EXPECT_EQ(daysLeft(), 90);
    Saved().UpdateMedalToken(30, true);
    mDevice.Advance(TimeSpan::FromDays(100));
    // An expired season is not renewed by time alone; the remaining time just runs below zero,
    // here 90 - 100 = -10.
    EXPECT_NEAR(daysLeft(), -10, 0.001);

    // An unreadable start begins the 90 days again but leaves the medal tokens alone, while a new
    // version also sets them to 0.
    mStore.SetText("begantime_showing_elitepass", "rubbish");
    EXPECT_EQ(daysLeft(), 90);
    mDevice.Advance(TimeSpan::FromDays(1));
    EXPECT_NEAR(daysLeft(), 89, 0.001);
    EXPECT_EQ(Saved().GetMedalToken(), 30);

    mDevice.SetVersion("99.0");
    EXPECT_EQ(daysLeft(), 90);
    EXPECT_EQ(Saved().GetMedalToken(), 0);
}

}  // namespace

}  // namespace Zorvan3D
