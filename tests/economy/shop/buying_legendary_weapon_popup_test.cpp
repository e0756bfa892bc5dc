#include "economy/shop/buying_legendary_weapon_popup.h"

#include <gmock/gmock.h>

#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// The offer of the shipped home screen's shop.
class LegendaryOffer : public HomeTest {
protected:
    using Packages = Zorvan3D_BuyingLegendaryWeaponPopup::Packages;

    static Ref<Zorvan3D_IAPPackageConfigurations> Package(const std::string& name) {
        return CurrentContent().LoadAsset<Zorvan3D_IAPPackageConfigurations>("shop/" + name);
    }
};

TEST_F(LegendaryOffer, OnlyAListOfPackagesThatEachSellAWeaponIsValid) {
    const Packages none;
    const Packages missing = {Package("legendary_rifle"), nullptr};
    const Packages noWeapon = {Package("legendary_rifle"), Package("coins_1")};
    const Packages valid = {Package("legendary_rifle"), Package("legendary_sniper")};
    EXPECT_FALSE(Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(nullptr));
    EXPECT_FALSE(Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(&none));
    EXPECT_FALSE(Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(&missing));
    EXPECT_FALSE(Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(&noWeapon));
    EXPECT_TRUE(Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(&valid));
}

// With one package, a paid reroll offers the same weapon again, and still costs its rubies.
TEST_F(LegendaryOffer, ARerollMayOfferTheSameWeaponAndAPurchaseKeepsTheOffer) {
    GoHome();
    const auto popup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_BuyingLegendaryWeaponPopup>();
    popup->Setup({Package("legendary_rifle")}, nullptr);
    const auto offered = Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID();
    ASSERT_TRUE(offered);
    Saved().SaveCurrency(Currentcy::Ruby, 1820, true, COMPARE);
    popup->OnReroll();
    EXPECT_EQ(Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID(), offered);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 1800);

    popup->Setup({Package("legendary_rifle")}, nullptr);
    const auto cost = popup->Object().FindChild("Panel/Body/Buy/Cost")->GetComponent<Text>();
    EXPECT_THAT(cost->GetText(), testing::EndsWith(" 1800"));
    EXPECT_EQ(cost->GetColor(), Color::WHITE);

    const std::size_t owned = Saved().GetListOwnedWeapons().size();
    popup->OnBuy();
    RunFrames(3);
    EXPECT_EQ(cost->GetColor(), Color::RED) << "what the purchase left no longer pays for it";
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 0);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::ARToken), 300);
    EXPECT_EQ(Saved().GetListOwnedWeapons().size(), owned + 1 + 9) << "the package's weapon and nine random ones";
    EXPECT_EQ(Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID(), offered);
}

// A stored weapon that the catalogue no longer holds has no details to show: the button leaves the offer as it is,
// rather than raise the sheet with another weapon's page over it and take the offer's close button away for good.
TEST_F(LegendaryOffer, TheDetailsOfAWeaponThatIsNoLongerSoldOpenNothing) {
    GoHome();
    Saved().UpdateConfigIDOfLegendaryWeaponIsShowingInShop(987'654);
    const auto popup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_BuyingLegendaryWeaponPopup>();
    popup->Setup({Package("legendary_rifle")}, nullptr);
    popup->OnShowDetailsOfLegendaryWeapons();
    RunFrames(2);
    EXPECT_FALSE(Zorvan3D_PopupManager::Instance->IsShowingForPopup<Zorvan3D_ShowingDetailOfWeaponForBuyingPopup>());
    EXPECT_TRUE(popup->Object().FindChild("Panel/Close")->IsActiveInHierarchy());
}

}  // namespace
