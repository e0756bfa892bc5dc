/*
 * Replays launches of the game against one saved profile and a simulated device clock, and checks
 * what the game manager does at each. A launch is a call to NewManager followed by frames, because
 * the manager acts on its first frames and not when spawned. Tests therefore set the clock, the
 * network and the save before that call, or subscribe between it and the first frame. Relaunch
 * stands for a full restart in which only what was saved is left.
 */
#include "core/flow/game_manager.h"

#include "core/flow/tutorial_manager.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using engine::DateTime;
using engine::TimeSpan;

class GameManager : public ProfileTest {
protected:
    // Its first frame is still to come.
    Zorvan3D_GameManager& NewManager() {
        // The old manager has to be gone before the next is spawned, since both are reached
        // through the one Instance.
        if (const auto old = Zorvan3D_GameManager::Instance) old->Object().Destroy();
        RunFrames();
        Spawn("extends: managers/game");
        return *Zorvan3D_GameManager::Instance;
    }

    void Listen(Zorvan3D_GameManager& game) {
        // Every manager that is listened to adds to the same counter, so mNewDays totals the
        // announcements over all restarts in a test.
        game.OnFirstSeasionOfToDayAction.Add(&game, [this] { ++mNewDays; });
        RunFrames(2);
    }

    // Sets up a trial as a whole: an owned five-star weapon, its trial mark in the save, and the
    // manager's own record of it. The tests on losing the trial need all of these to be present
    // first.
    static std::string TakeTrial(Zorvan3D_GameManager& game) {
        const std::string id = NewWeapon(5);
        Saved().UpdateTrialWeapon(id, COMPARE);
        game.SetTrialWeaponInfo(Weapons().GetWeaponInfo(id));
        game.SetIsUsingTrialWeapon(true);
        return id;
    }

    int mNewDays = 0;
};

TEST_F(GameManager, ANewDayIsAnnouncedOnceWhateverTheRestarts) {
    Listen(NewManager());
    Listen(NewManager());
    EXPECT_EQ(mNewDays, 1);

    // 23 hours on, no new day is announced; one hour more and it is.
    mDevice.Advance(TimeSpan::FromHours(23));
    Listen(NewManager());
    EXPECT_EQ(mNewDays, 1);
    mDevice.Advance(TimeSpan::FromHours(1));
    Listen(NewManager());
    EXPECT_EQ(mNewDays, 2);

    // An unreadable time counts as a new day, but only once: the restart after it announces
    // nothing, so a readable time must have been written back.
    mStore.SetText("fistseasiontime_today", "rubbish");
    Listen(NewManager());
    Listen(NewManager());
    EXPECT_EQ(mNewDays, 3);
}

TEST_F(GameManager, ANewDayWaitsForItsListener) {
    // Nobody listens to this manager, nor to the next one for its first second. The day must not
    // be used up meanwhile, even across the restart, or the late listener would hear nothing.
    NewManager();
    RunSeconds(1);
    Relaunch();
    Zorvan3D_GameManager& game = NewManager();
    RunSeconds(1);
    Listen(game);
    EXPECT_EQ(mNewDays, 1);
}

TEST_F(GameManager, TheDailyGiftTurnsOverAtLocalMidnightAndResetsAfterTwoDays) {
    const auto popups = Spawn(R"(
        extends: popups/registry
        _listPopups: [Toasts, Claims, Gift]
        children:
          Gift: {extends: popups/daily_gift, active: false})");
    const auto gift = popups->FindChild("Gift");
    NewManager();
    RunFrames();
    EXPECT_FALSE(gift->IsActive()) << "not during the tutorial";
    Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);

    const TimeSpan zone = TimeSpan::FromHours(7);
    // Claimed at 23:00 local time, which is 16:00 UTC. 1.5 hours later it is 00:30 on the next
    // local day but still the same day in UTC, so the gift shows only if the zone is applied.
    const DateTime claimed = *DateTime::FromCalendar(2025, 3, 10, 23);
    mDevice.SetZoneOffset(zone);
    const struct {
        double hoursLater;
        bool isReachable;
        bool isShown;
        int day;
    } launches[] = {{0.5, true, false, 4},
                    {1.5, true, true, 4},
                    {47.5, true, true, 4},
                    {48.5, true, true, 1},
                    {48.5, false, false, 4}};
    for (const auto& [hoursLater, isReachable, isShown, day] : launches) {
        // Each launch may show the gift and change the day, so all of this is put back to keep the
        // rows independent.
        gift->SetActive(false);
        Saved().UpdateClaimmedTimeOfDailyGift(claimed);
        Saved().UpdateOrderClaimDailyGift(4, false);
        mDevice.SetUtcNow(claimed - zone + TimeSpan::FromHours(hoursLater));
        mDevice.SetReachable(isReachable);
        NewManager();
        RunFrames();
        EXPECT_EQ(gift->IsActive(), isShown) << hoursLater;
        EXPECT_EQ(Saved().GetOrderClaimDailyGift(), day) << hoursLater;
        EXPECT_EQ(Zorvan3D_GameManager::BeganTimeOfCurrentSeasion() != DateTime::Min(), isReachable);
    }

    // A claim time that cannot be read is no claim: the gift opens on day 1 rather than never again.
    engine::CurrentStore().SetText("claimmed_time_dg", "not a time");
    gift->SetActive(false);
    // The last launch left the device offline, which would hide the gift whatever the claim time.
    mDevice.SetReachable(true);
    NewManager();
    RunFrames();
    EXPECT_TRUE(gift->IsActive());
    EXPECT_EQ(Saved().GetOrderClaimDailyGift(), 1);
}

TEST_F(GameManager, TheTrialWeaponIsOfferedInLaterAreasAndGoneAtHome) {
    Author("scenes/HomeScreen.yaml", "children: {}");
    StartManagers();
    Zorvan3D_GameManager& game = NewManager();
    RunFrames();
    // With no trial weapon set, the price is a prohibitive million and not zero.
    EXPECT_EQ(game.GetAmountRubyToBuyTrialWeapon(), 1'000'000);
    const std::string id = TakeTrial(game);
    EXPECT_EQ(game.GetAmountRubyToBuyTrialWeapon(), 700);

    std::vector<LoadoutButton> offers;
    game.OnEndOfTimeUsingTrialWeapon.Add(&game, [&](LoadoutButton button) { offers.push_back(button); });
    game.SetUsingLoadoutForTrialWeapon(LoadoutButton::Button_Weapon_2);
    game.SetCanShowBuyingTrialWeapon(true);
    Zorvan3D_SceneInfo secondArea;
    secondArea.SetCurrentArea(1);
    game.SetPlayingClassicSceneInfo(secondArea);
    // Across all game modes exactly one offer may come, and it carries the loadout button that was
    // set above.
    for (const auto mode : engine::ValuesOf<GameMode>()) {
        game.SetPlayingGameMode(mode);
        game.CheckAndShowButtonBuyingTrialWeapon();
    }
    EXPECT_THAT(offers, testing::ElementsAre(LoadoutButton::Button_Weapon_2));

    RunFrames();
    // The offer itself takes nothing away. Entering the home screen is what removes the weapon,
    // from the save, the manager and the registry alike.
    EXPECT_TRUE(Saved().HasOwnedWeapon(id));
    Enter("HomeScreen");
    RunFrames();
    EXPECT_FALSE(Saved().HasOwnedWeapon(id) || game.IsUsingTrialWeapon());
    EXPECT_EQ(game.TrialWeaponInfo(), Zorvan3D_WeaponInfo());
    EXPECT_THAT(Weapons().GetCollectionOwnedWeapons(), testing::IsEmpty());
}

TEST_F(GameManager, QuittingDuringATrialDoesNotKeepTheWeapon) {
    const std::string own = NewWeapon(1);
    Zorvan3D_GameManager& game = NewManager();
    RunFrames();
    TakeTrial(game);
    Relaunch();
    NewManager();
    RunFrames();
    // The save and the registry are checked apart, since a weapon removed from one could linger in
    // the other.
    EXPECT_THAT(Saved().GetListOwnedWeapons(), testing::ElementsAre(own));
    EXPECT_EQ(Weapons().GetCollectionOwnedWeapons().size(), 1u);
}

TEST_F(GameManager, ExperienceUnlocksFeatures) {
    const Zorvan3D_GameManager& game = NewManager();
    const int needed = game.GetEXPFromUserLevel(game.GetUnlockLevel(UIName::Event));
    // Passing true adds to the total, so these two updates bring it to one short of the threshold
    // and then exactly onto it.
    Saved().UpdateUserEXP(needed - 1, true);
    EXPECT_FALSE(game.HasUnlockedForUI(UIName::Event));
    Saved().UpdateUserEXP(1, true);
    EXPECT_TRUE(game.HasUnlockedForUI(UIName::Event));
    EXPECT_FALSE(game.HasMaxUserLevel());
    Saved().UpdateUserEXP(1'000'000'000, true);
    EXPECT_TRUE(game.HasMaxUserLevel());
}

using TutorialManager = ProfileTest;

TEST_F(TutorialManager, GivesTheFirstPistolOnceForEachInstall) {
    Zorvan3D_TutorialManager::Instance->SetupToUserReceiveFirstWeapon(true);
    // Completing one tutorial before the restart lets the loop below show that this is saved, and
    // that receiving the pistol completes no other.
    Zorvan3D_TutorialManager::Instance->SetCompletedForTutorial(TutorialKind::Attack);
    Relaunch();
    Zorvan3D_TutorialManager::Instance->SetupToUserReceiveFirstWeapon(true);

    // Asserted and not just expected, because front() on an empty collection is undefined.
    ASSERT_EQ(Weapons().GetCollectionOwnedWeapons().size(), 1u);
    const auto pistol = Weapons().GetCollectionOwnedWeapons().front().WeaponConfiguration();
    EXPECT_EQ(pistol->WeaponKind(), WeaponKind::Pistol);
    EXPECT_EQ(pistol->AmountStars(), 1);
    for (const auto tutorial : engine::ValuesOf<TutorialKind>()) {
        EXPECT_EQ(Zorvan3D_TutorialManager::Instance->HasCompletedTutorial(tutorial), tutorial == TutorialKind::Attack);
    }
}

}  // namespace

}  // namespace Zorvan3D
