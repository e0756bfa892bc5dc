/*
 * Follows a weapon that is lent during a match, from the offer through the choice of a slot to its
 * return or its purchase. EnterArea has to run before any popup is shown, because it spawns the
 * managers and the canvas that the helpers reach through their instances. Time::Scale is the state
 * that the popups share: it is 0 while one of them holds the match and returns to 1 after a
 * countdown. The purchase is tested on its own, by calling the steps that follow a successful
 * payment.
 */
#include "core/config/economy/iap_package_configurations.h"
#include "core/flow/game_manager.h"
#include "core/utils/weapon_progression.h"
#include "engine/base/text.h"
#include "engine/content/json.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "home/trial/buying_trial_weapon.h"
#include "home/trial/replacing_trial_weapon.h"
#include "home/trial/super_weapon_trial.h"
#include "match/flow/gameplay_manager.h"
#include "services/remote/remote_data.h"
#include "support/profile_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

class Trial : public ProfileTest {
protected:
    // An area's hub, its registry and the trial's canvas.
    void EnterArea() {
        mArea = Spawn(R"(children:
  Game: managers/game
  Hub: match/staged_hub
  Effects: match/effect_manager
  Hud: hud/hud
  Popups:
    extends: match/popups
    _listPopups: [Toasts, Claims, PauseMenu, Revive, Result, SettingsMenu, Quit, Connection, TrialOffer, TrialSlots,
                  TrialPurchase, TrialPreview]
  Trial: match/trial_popups)");
        RunSeconds(2.f);
    }

    template <class Popup>
    static Ref<Popup> Show() {
        return Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Popup>();
    }

    Zorvan3D_SuperWeaponTrial& Offer() {
        const auto offer = Show<Zorvan3D_SuperWeaponTrial>();
        // The callback counts in the fixture, so mTaken adds up over several offers of one test
        // and tells whether a payment really went through.
        offer->Setup({offer.Get(), [this] { ++mTaken; }});
        RunFrames();
        return *offer;
    }

    static Zorvan3D_GameManager& Game() { return *Zorvan3D_GameManager::Instance; }
    static int Rubies() { return Saved().GetAmountCurrencies(Currentcy::Ruby); }
    // Lent weapons count as owned too, so the tests compare this with a count taken earlier.
    static std::size_t Owned() { return Weapons().GetCollectionOwnedWeapons().size(); }

    int mTaken = 0;
    Ref<SceneObject> mArea;
};

TEST_F(Trial, PaidForInRubiesTheTrialWeaponTakesOneSlotOnceHoweverOftenItIsTapped) {
    EnterArea();
    // This is exactly the price of one trial, so the balance must end at 0.
    Saved().SaveCurrency(Currentcy::Ruby, 30, true, COMPARE);
    Offer().OnTryWeaponByRuby();
    EXPECT_EQ(Rubies(), 0) << "a balance equal to the price pays it";
    EXPECT_EQ(mTaken, 1);
    const auto slots = Zorvan3D_PopupManager::Instance->GetPopupComponent<Zorvan3D_ReplacingTrialWeapon>();
    ASSERT_TRUE(slots->IsShowing());
    // The offer has given way to the slot popup, and the match must not run in between.
    EXPECT_EQ(Time::Scale(), 0.f);

    const std::size_t before = Owned();
    slots->OnReplaceWeapon({}, LoadoutButton::Button_Weapon_2);
    // A second tap on another slot, while the first is still being carried out. It must add no
    // weapon and leave slot 2 as the choice.
    slots->OnReplaceWeapon({}, LoadoutButton::Button_Weapon_1);
    EXPECT_EQ(Owned(), before + 1);
    EXPECT_EQ(Game().UsingLoadoutForTrialWeapon(), LoadoutButton::Button_Weapon_2);
    // Lent weapons are listed by ID apart from the loadout; the next test uses that list to see
    // them removed.
    EXPECT_EQ(Saved().GetTrialWeaponIDs(), std::vector{Game().TrialWeaponInfo().WeaponID()});
    EXPECT_EQ(Saved().GetIdOfUsingWeapon(LoadoutButton::Button_Weapon_2), "") << "nothing of it enters the loadout";

    // The popup has to close although the scale is 0, so its delay cannot depend on scaled time.
    // The small margin steps just past the end.
    RunSeconds(Zorvan3D_ReplacingTrialWeapon::REPLACING_SECONDS + 0.05f);
    EXPECT_FALSE(slots->IsShowing());
    RunSeconds(1.5f);
    EXPECT_EQ(Time::Scale(), 1.f) << "the countdown has resumed the match";
}

// Each trial of a level lends a weapon of its own, and the home screen takes every one of them back.
TEST_F(Trial, EveryWeaponLentInALevelIsGoneOnceTheHomeScreenClearsThem) {
    EnterArea();
    // Two trials at 30 rubies each.
    Saved().SaveCurrency(Currentcy::Ruby, 60, true, COMPARE);
    for (const LoadoutButton slot : {LoadoutButton::Button_Weapon_0, LoadoutButton::Button_Weapon_3}) {
        Offer().OnTryWeaponByRuby();
        Zorvan3D_PopupManager::Instance->GetPopupComponent<Zorvan3D_ReplacingTrialWeapon>()->OnReplaceWeapon({}, slot);
        // Leaves time for the slot popup to close and the countdown to end before the next offer
        // opens.
        RunSeconds(2.5f);
    }
    // A copy, because clearing empties the saved list and the IDs are still needed afterwards.
    const std::vector<std::string> lent = Saved().GetTrialWeaponIDs();
    ASSERT_EQ(lent.size(), 2u);
    EXPECT_EQ(mTaken, 2);
    // A weapon of the player's own with five stars, like the lent ones: clearing has to go by ID
    // and not by star count.
    const std::string kept = NewWeapon(5);
    Game().ClearDataOfTrialWeapon();
    for (const std::string& id : lent) EXPECT_FALSE(Saved().HasOwnedWeapon(id));
    EXPECT_TRUE(Saved().GetTrialWeaponIDs().empty());
    EXPECT_TRUE(Saved().HasOwnedWeapon(kept));
}

// Without a five-star weapon to lend, nothing can be paid, and closing hands the match back.
TEST_F(Trial, WithNothingToLendNothingIsPaidAndClosingResumes) {
    Author("templates/managers/weapons.yaml", R"(Zorvan3D_WeaponManager:
  _bonusAblityConfigurations: items/weapon_bonuses
  _weaponBonusAbilityIcon: items/weapon_bonus_icons
  _defaultResourceFromSalvageWeaponSO: items/salvage
  _listWeaponConfigurations: [weapons/pistol_1, weapons/pistol_2])");
    // The managers start after the template is written, so that the weapon list they hold is the
    // one with two pistols.
    StartManagers();
    EnterArea();
    Saved().SaveCurrency(Currentcy::Ruby, 100, true, COMPARE);
    Zorvan3D_SuperWeaponTrial& offer = Offer();
    // The 100 rubies would cover the price, so what stops the payment is the lack of a weapon.
    offer.OnTryWeaponByRuby();
    RunSeconds(1.f);
    EXPECT_EQ(Rubies(), 100);
    EXPECT_EQ(mTaken, 0);
    EXPECT_FALSE(Zorvan3D_PopupManager::Instance->IsShowingForPopup<Zorvan3D_ReplacingTrialWeapon>());
    // The refused payment leaves the offer open and the match held until the player closes it.
    EXPECT_EQ(Time::Scale(), 0.f);
    offer.OnClose();
    RunSeconds(1.5f);
    EXPECT_EQ(Time::Scale(), 1.f);

    const auto slots = Show<Zorvan3D_ReplacingTrialWeapon>();
    // Set up with nothing to place, the slot popup closes by itself and does not leave the player
    // in front of an empty choice.
    slots->Setup(nullptr);
    EXPECT_FALSE(slots->IsShowing());
}

// A skip taken from behind a popup would end the area under it, with the match thawed.
TEST_F(Trial, TheHudsButtonsStayOutOfReachWhileAnOfferHoldsTheMatch) {
    EnterArea();
    Zorvan3D_GameplayManager::Instance->OnShowSkipButtonToOpenWinPopupImmediately.Raise(true);
    const Ref<SceneObject> skip = mArea->FindChild("Hud/Skip");
    const Ref<SceneObject> pause = mArea->FindChild("Hud/Pause");
    // Stops the test here if a path is wrong, since the lines below dereference both objects.
    ASSERT_TRUE(skip && pause);
    EXPECT_TRUE(skip->IsActive());
    Zorvan3D_SuperWeaponTrial& offer = Offer();
    EXPECT_FALSE(skip->IsActive());
    EXPECT_FALSE(pause->IsActive());
    offer.OnClose();
    // No time has run since the close, so the buttons return with it and do not wait for the
    // countdown.
    EXPECT_TRUE(skip->IsActive()) << "it comes back with the HUD";
    EXPECT_TRUE(pause->IsActive());
}

// Builds a package by way of the JSON reader. Doubled braces are literal ones in the format
// string, and value() throws if the text does not parse into a package.
IAPPackage RubyPack(int amount, std::string kind) {
    return FromJson<IAPPackage>(Format(R"({{"_packageKind": "{}", "_packageID": "store.{}",
        "_listIAPCurrencies": [{{"_currencyKind": "Ruby", "_amount": {}}}]}})",
                                       kind, kind, amount))
        .value();
}

// The money path offers the last package that covers the price, and never one that would leave a debt.
TEST_F(Trial, OnlyAPackageThatCoversThePriceIsOffered) {
    auto& content = CurrentContent();
    std::vector<Ref<Zorvan3D_IAPPackageConfigurations>> packages;
    for (const char* name : {"shop/rubies_1", "shop/rubies_4", "shop/rubies_5"})
        packages.push_back(content.LoadAsset<Zorvan3D_IAPPackageConfigurations>(name));
    // Runs both steps of the choice: the first picks a package for the price, the second applies
    // the remote data and tests the price again. It may return null, which reads as "none".
    const auto choose = [&](const std::optional<IAPData>& remote, int price) {
        const auto chosen = Zorvan3D_BuyingTrialWeapon::GetCorrespondingIAPPackageAlongWithAmountRubyToBuyTrialWeapon(
            packages, remote, price);
        const auto package = Zorvan3D_BuyingTrialWeapon::PackageToOffer(chosen.Get(), remote, price);
        return package ? package->PackageID() : "none";
    };
    // A remote entry pairs a package ID with a kind. The first gives rubies_5 a new ID; the second
    // points that kind at the small package.
    const IAPData renamed{{{"remote.rubies_5", "rubies_5"}}};
    const IAPData shrunk{{{"zorvan3d.rubies_1", "rubies_5"}}};
    EXPECT_EQ(choose(std::nullopt, 950), "zorvan3d.rubies_5");
    // The edge of the largest package: a price of 2,600 is still covered, and one ruby more is
    // not.
    EXPECT_EQ(choose(std::nullopt, 2600), "zorvan3d.rubies_5");
    EXPECT_EQ(choose(std::nullopt, 2601), "none");
    EXPECT_EQ(choose(renamed, 950), "remote.rubies_5");
    EXPECT_EQ(choose(shrunk, 950), "none") << "the swap lands on 80 rubies";
    // The same swap is accepted when the 80 rubies it leads to are exactly the price.
    EXPECT_EQ(choose(shrunk, 80), "zorvan3d.rubies_1");
}

TEST_F(Trial, BoughtForMoneyTheWeaponLeavesThePackagesChangeAndNeverADebt) {
    EnterArea();
    Game().SetTrialWeaponInfo({NewWeapon(5), Weapons().GetRandomWeaponSO_BasedOnStar(5)});
    Saved().SaveCurrency(Currentcy::Ruby, 100, true, COMPARE);
    const auto purchase = Show<Zorvan3D_BuyingTrialWeapon>();
    purchase->Setup();
    // Counted after NewWeapon has added its own, so the difference below is the bought weapon
    // alone.
    const std::size_t before = Owned();

    purchase->DoActionIfBoughtSuccessfully(RubyPack(80, "small"), 700);
    EXPECT_EQ(Rubies(), 180) << "a package below the price is credited whole, and buys nothing";
    EXPECT_EQ(Owned(), before);

    // 180 held plus 1,000 credited minus the price of 950 leaves 230.
    purchase->DoActionIfBoughtSuccessfully(RubyPack(1000, "large"), 950);
    EXPECT_EQ(Rubies(), 230);
    EXPECT_EQ(Owned(), before + 1);
}

// However far the player has taken the backpack, a player short of rubies can still keep the weapon: the largest
// ruby pack covers the highest price, surcharge included.
TEST_F(Trial, TheLargestRubyPackCoversTheHighestPrice) {
    using namespace Zorvan3D_GameUtils;
    EnterArea();
    constexpr int STARS = 5;
    // The price is taken with the strongest backpack: a five-star weapon at its highest upgrade,
    // rank and limit break stands in the slot in use.
    const std::string best = NewWeapon(STARS);
    Saved().UpdateWeaponUpgradeLevel(best, GetMaximumLevelBasedOnLimitBreak(STARS), COMPARE);
    Saved().UpdateWeaponRankingLevel(best, GetMaximumRankUpBasedOnLimitBreak(STARS), COMPARE);
    Saved().UpdateWeaponLimitBreakLevel(best, STARS, COMPARE);
    Saved().UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_0, Saved().GetIndexOfUsingBackpack(), best, true);
    int highest = 0;
    for (const WeaponKind kind : ValuesOf<WeaponKind>()) {
        const auto weapon = Weapons().GetRandomWeaponSO_BasedOnStarAndKind(STARS, kind);
        // A kind may have no weapon of five stars, and a null one must not become the trial
        // weapon.
        if (!weapon) continue;
        Game().SetTrialWeaponInfo({"lent", weapon});
        highest = std::max(highest, Game().GetAmountRubyToBuyTrialWeapon());
    }
    std::vector<Ref<Zorvan3D_IAPPackageConfigurations>> packages;
    for (int pack = 1; pack <= 6; ++pack)
        packages.push_back(
            CurrentContent().LoadAsset<Zorvan3D_IAPPackageConfigurations>(Format("shop/rubies_{}", pack)));
    // Without remote data the shipped packages are judged by themselves. A null result means that
    // no pack covers the price, which is then printed.
    EXPECT_TRUE(Zorvan3D_BuyingTrialWeapon::GetCorrespondingIAPPackageAlongWithAmountRubyToBuyTrialWeapon(
        packages, std::nullopt, highest))
        << highest;
}

}  // namespace
