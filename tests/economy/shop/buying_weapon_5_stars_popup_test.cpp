#include "economy/shop/buying_weapon_5_stars_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/stored_values.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/model_preview.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// The offer of the shipped home screen's shop.
class FiveStarOffer : public HomeTest {
protected:
    Zorvan3D_BuyingWeapon5StarsPopup& Open() {
        GoHome();
        const auto popup =
            Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_BuyingWeapon5StarsPopup>();
        popup->Setup(CurrentContent().LoadAsset<Zorvan3D_IAPPackageConfigurations>("shop/five_star_weapon"),
                     {popup.Get(), [this] { ++mRerolls; }});
        RunFrames();
        return *popup;
    }
    static int Rubies() { return Saved().GetAmountCurrencies(Currentcy::Ruby); }
    static int Offered() { return Saved().GetConfigIDOfWeapon5StarsIsShowingInShop().value_or(-1); }

    int mRerolls = 0;
};

TEST_F(FiveStarOffer, APaidRerollTakesTwentyRubiesAndNeverOffersTheSameWeaponAgain) {
    Zorvan3D_BuyingWeapon5StarsPopup& popup = Open();
    Saved().SaveCurrency(Currentcy::Ruby, 59, true, COMPARE);
    for (int reroll = 0; reroll < 2; ++reroll) {
        const int before = Offered();
        popup.OnReroll(true);
        EXPECT_NE(Offered(), before);
    }
    EXPECT_EQ(Rubies(), 19);
    popup.OnReroll(true);
    EXPECT_EQ(Rubies(), 19) << "short of rubies";
    EXPECT_EQ(mRerolls, 2);
}

// With only one five-star weapon there is nothing to exchange it for, and so nothing to pay.
TEST_F(FiveStarOffer, ARerollThatFindsNoOtherWeaponCostsNothing) {
    Author("templates/managers/weapons.yaml", R"(Zorvan3D_WeaponManager:
  _bonusAblityConfigurations: items/weapon_bonuses
  _weaponBonusAbilityIcon: items/weapon_bonus_icons
  _defaultResourceFromSalvageWeaponSO: items/salvage
  _listWeaponConfigurations: [weapons/pistol_1, weapons/pistol_2, weapons/pistol_3, weapons/pistol_4, weapons/pistol_5])");
    StartManagers();
    Zorvan3D_BuyingWeapon5StarsPopup& popup = Open();
    Saved().SaveCurrency(Currentcy::Ruby, 100, true, COMPARE);
    const int offered = Offered();
    popup.OnReroll(true);
    EXPECT_EQ(Rubies(), 100);
    EXPECT_EQ(Offered(), offered);
    EXPECT_EQ(mRerolls, 0);
}

// A day gone by: the countdown has run out and hidden itself. The free reroll starts the next day, which shows.
TEST_F(FiveStarOffer, AFreeRerollBringsBackTheCountdownOfTheNextDay) {
    Saved().UpdateBeganTimeRerolledForBuyingWeapon5Stars(CurrentDevice().UtcNow() - TimeSpan::FromDays(2));
    Zorvan3D_BuyingWeapon5StarsPopup& popup = Open();
    SceneObject& countdown = *popup.Object().FindChild("Panel/Body/Reroll/Countdown");
    RunFrames(3);
    EXPECT_FALSE(countdown.IsActive()) << "nothing to count down while the reroll is free";
    popup.OnReroll(true);
    RunFrames(3);
    EXPECT_EQ(mRerolls, 1);
    EXPECT_EQ(Rubies(), 0);
    EXPECT_TRUE(countdown.IsActive());
}

// A last reroll whose time no longer reads as a date-time counts as none: the next opening starts a new day, where
// keeping it would withhold the free reroll for good.
TEST_F(FiveStarOffer, AnUnreadableRerollTimeStartsANewDay) {
    Stored::SetText("began_time_rerolled_weapon_five_stars", "soon");
    Zorvan3D_BuyingWeapon5StarsPopup& popup = Open();
    const auto began = Saved().GetBeganTimeRerolledForNewWeapon5StarsInShop();
    ASSERT_TRUE(began);
    EXPECT_LT((CurrentDevice().UtcNow() - *began).TotalSeconds(), 1.);
    EXPECT_FALSE(popup.HasPassedWaitingTimeToFreeReroll());
    mDevice.SetUtcNow(*began + TimeSpan::FromDays(1));
    EXPECT_TRUE(popup.HasPassedWaitingTimeToFreeReroll());
}

// The tile has no finger to turn its weapon back, so it shows it still, in profile; the offer's popup turns its own.
TEST_F(FiveStarOffer, TheTilesWeaponStandsStillWhileThePopupsTurns) {
    Stored::SetProtected("user_exp", 50);  // the level at which the shop shows its weapon offers
    const Zorvan3D_BuyingWeapon5StarsPopup& popup = Open();
    Home().OnShowUIAndDoAnimations(ScreenUIKind::ShopUI);
    RunSeconds(1.f);
    const auto modelIn = [](const SceneObject& place) {
        const Ref<SceneObject> anchor = place.GetComponent<ModelPreview>()->Anchor();
        return anchor->ChildCount() == 1 ? anchor->Child(0) : nullptr;
    };
    const Ref<SceneObject> still = modelIn(At("FiveStars/Model"));
    const Ref<SceneObject> turning = modelIn(popup.Object().GetComponentsInChildren<ModelPreview>().at(0)->Object());
    ASSERT_TRUE(still);
    ASSERT_TRUE(turning);
    const Quaternion stillBefore = still->LocalRotation();
    const Quaternion turningBefore = turning->LocalRotation();
    RunSeconds(1.f);
    EXPECT_EQ(still->LocalRotation(), stillBefore);
    EXPECT_NE(turning->LocalRotation(), turningBefore);
}

}  // namespace
