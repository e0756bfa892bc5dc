/*
 * Plays the workshop screen as a player would and judges the result by the save. Gears and
 * currencies go into the save first; opening the screen then hands it the owned gears, taps on
 * tiles fill the choice to sell or to craft, and the sell or craft call changes the save that the
 * checks read back. A craft that the player can't pay for goes through the shop offer instead. The
 * closing fixture adds a second gear model to the content, to compare the cost shown with the cost
 * paid.
 */
#include "home/workshop/gear_workshop_ui.h"
#include "core/config/gears/gear_configurations.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/heroes/hero_show_on_ui.h"
#include "home/inventory/gear_detail_ui.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/smart_shop_popup.h"

namespace Zorvan3D {

namespace {

using UI::Zorvan3D_GearWorkshopUI;

// The workshop of the shipped home screen, on a new player's save with a few gears.
class WorkshopTest : public HomeTest {
protected:
    // The popup manager is read only after GoHome. Its object is the root from which the tests
    // spell their child paths.
    void SetUp() override {
        HomeTest::SetUp();
        GoHome();
        mRoot = &Zorvan3D_PopupManager::Instance->Object();
    }

    // Inactive objects are included, so that the screen is found while it is closed too.
    Zorvan3D_GearWorkshopUI& Workshop() {
        return *mRoot->GetComponentInChildren<Zorvan3D_GearWorkshopUI>(engine::Inactive::Include);
    }

    // Setup receives the gears owned at this moment, so a test makes its gears before it calls
    // this.
    void Open() {
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_GearWorkshopUI>();
        Workshop().Setup(Gears().CollectionOwnedGears());
        RunFrames();
    }

    // The list tile that shows the gear.
    UI::Zorvan3D_GearDetailUI& Tile(const std::string& gearID) {
        for (const auto& tile : Workshop().ListGearDetailUI()) {
            // An inactive tile is passed over before its gear is asked for, so only a tile on show
            // can match.
            if (tile->Object().IsActive() && tile->GetUsingGearInfo().GearID() == gearID) return *tile;
        }
        // Throwing ends the test here, so that a missing tile can't pass for a tap that was
        // refused.
        throw std::invalid_argument("no tile shows " + gearID);
    }
    void TapTile(const std::string& gearID) {
        Tile(gearID).OnClickOnThisUI();
        RunFrames();
    }

    static int Balance(Currentcy currency) { return Saved().GetAmountCurrencies(currency); }
    static void Give(Currentcy currency, int amount) { Saved().SaveCurrency(currency, amount, true, COMPARE); }
    static bool IsOwned(const std::string& gearID) { return Saved().HasOwnedGear(gearID); }
    // Null both when there is no such popup and when it isn't showing, so a false result means
    // that no offer is open.
    static Zorvan3D_SmartShopPopup* Offer() {
        const auto offer = Zorvan3D_PopupManager::Instance->GetPopupComponent<Zorvan3D_SmartShopPopup>();
        return offer && offer->IsShowing() ? offer.Get() : nullptr;
    }
    // Chooses the gears on the craft tab, crafts them short of the cost, and buys the rest through the offer.
    void CraftThroughTheOffer(const std::vector<std::string>& gears) {
        Open();
        Workshop().OnSwitchToCraftUI();
        RunFrames();
        for (const auto& gear : gears) TapTile(gear);
        Workshop().OnCraft();
        // A failed assertion returns from this helper alone, and the calling test goes on.
        // GoogleTest allows it here only because the helper returns void.
        ASSERT_TRUE(Offer());
        Offer()->Object().FindChild("Panel/Body/Shortfall/Buy")->GetComponent<engine::Button>()->OnClick().Raise();
        RunFrames();
    }

    engine::Ref<engine::SceneObject> mRoot;
};

TEST_F(WorkshopTest, ItOpensOnTheSellTabAndSellsForTheGearsSellList) {
    const std::string gear = NewGear(2, GearKind::Body);
    Open();
    EXPECT_TRUE(Workshop().IsShowingSellUI());
    TapTile(gear);
    ASSERT_EQ(Workshop().GearsWillBeSelled().size(), 1u);
    Workshop().OnSell();
    EXPECT_FALSE(IsOwned(gear));
    // These are whole balances, not differences, so whatever the save starts with counts in them.
    EXPECT_EQ(Balance(Currentcy::Coin), 130);
    EXPECT_EQ(Balance(Currentcy::BodyGearToken), 5);
    EXPECT_TRUE(Workshop().ListOfOwningGears().empty());
}

TEST_F(WorkshopTest, AnEquippedGearIsRefusedOnBothTabs) {
    const std::string gear = NewGear(1);
    // Equipped before the screen opens, so the gear is already in use when its tile is first
    // tapped.
    Saved().UpdateUsingGearForBackpackSlot(WeaponBackpackSlot::Slot_1, 2, gear, true);
    Open();
    TapTile(gear);
    EXPECT_TRUE(Workshop().GearsWillBeSelled().empty());
    Workshop().OnSwitchToCraftUI();
    RunFrames();
    TapTile(gear);
    EXPECT_TRUE(Workshop().GearsWillBeCrafted().empty());
    EXPECT_TRUE(IsOwned(gear));
}

TEST_F(WorkshopTest, ThreeEqualGearsMakeOneOfTheNextStar) {
    const std::vector<std::string> heads{NewGear(1), NewGear(1), NewGear(1)};
    const std::string other = NewGear(1, GearKind::Wrist);
    Give(Currentcy::Coin, 300);
    Give(Currentcy::HeadGearToken, 20);
    Open();
    Workshop().OnSwitchToCraftUI();
    RunFrames();
    for (const auto& head : heads) TapTile(head);
    // Three heads are chosen, so the wrist gear no longer fits the craft and its tile locks.
    EXPECT_TRUE(Tile(other).IsLocking());
    Workshop().OnCraft();
    // No frame runs between the craft and these checks: the save and the list change within
    // OnCraft, and the show only follows.
    for (const auto& head : heads) EXPECT_FALSE(IsOwned(head));
    // Four gears less the three used, plus the one made, which stands last.
    ASSERT_EQ(Workshop().ListOfOwningGears().size(), 2u);
    const auto& made = Workshop().ListOfOwningGears().back();
    EXPECT_EQ(made.GearConfigurations()->GearStar(), 2);
    EXPECT_EQ(made.GearConfigurations()->GearKind(), GearKind::Head);
    EXPECT_TRUE(IsOwned(made.GearID()));
    EXPECT_LT(Balance(Currentcy::Coin), 300);
    // Long enough for the craft show to end, after which the tiles unlock.
    RunSeconds(7.f);
    EXPECT_FALSE(Tile(other).IsLocking());
}

TEST_F(WorkshopTest, ClosingDuringTheCraftShowTakesItsTileCopiesAway) {
    const auto copiesInTheShow = [this] {
        const auto show = Workshop().Object().FindChild("Show");
        return std::ranges::count_if(show->Children(), [](const auto& child) {
            return child->IsActive() && child->template GetComponent<UI::Zorvan3D_GearDetailUI>();
        });
    };
    const auto craft = [this] {
        Workshop().OnSwitchToCraftUI();
        RunFrames();
        // The IDs are read afresh for each craft. The second craft again needs three equal gears
        // in front, which are the one-star heads that the first left over.
        for (int i = 0; i < 3; ++i) TapTile(Workshop().ListOfOwningGears()[static_cast<std::size_t>(i)].GearID());
        Workshop().OnCraft();
        // One second stops in the middle of the show, while its copies are still there.
        RunSeconds(1.f);
    };
    for (int i = 0; i < 6; ++i) NewGear(1);
    // Enough for two crafts at 120 coins and 20 tokens each.
    Give(Currentcy::Coin, 600);
    Give(Currentcy::HeadGearToken, 40);
    Open();
    craft();
    EXPECT_EQ(copiesInTheShow(), 3);
    Workshop().OnClose();
    RunFrames();
    Open();
    craft();
    // Copies left over from the closed show would make this six.
    EXPECT_EQ(copiesInTheShow(), 3);
    RunSeconds(6.f);
    EXPECT_EQ(copiesInTheShow(), 0);
}

TEST_F(WorkshopTest, AShortCraftOffersTheRestForRubiesAndPaysNothingWithoutThem) {
    const std::vector<std::string> heads{NewGear(1), NewGear(1), NewGear(1)};
    CraftThroughTheOffer(heads);
    for (const auto& head : heads) EXPECT_TRUE(IsOwned(head));
    EXPECT_EQ(Balance(Currentcy::Ruby), 0);
}

// Short of coins only: the offer asks rubies for the missing coins, and buying takes them with every coin and token
// that the player holds of the cost.
TEST_F(WorkshopTest, ACraftBoughtThroughTheOfferTakesItsRubiesAndWhatThePlayerHeld) {
    const std::vector<std::string> heads{NewGear(1), NewGear(1), NewGear(1)};
    // The craft costs 120 coins and 20 tokens, so 50 coins leave 70 to buy while the tokens
    // suffice. 70 / 20 is 3.5, which rounds up to 4 rubies and leaves 96 of the 100.
    Give(Currentcy::Coin, 50);
    Give(Currentcy::HeadGearToken, 20);
    Give(Currentcy::Ruby, 100);
    CraftThroughTheOffer(heads);
    EXPECT_FALSE(Offer());
    for (const auto& head : heads) EXPECT_FALSE(IsOwned(head));
    // 70 coins short, at one ruby for twenty coins or part of twenty.
    EXPECT_EQ(Balance(Currentcy::Ruby), 96);
    EXPECT_EQ(Balance(Currentcy::Coin), 0);
    EXPECT_EQ(Balance(Currentcy::HeadGearToken), 0);
    ASSERT_EQ(Workshop().ListOfOwningGears().size(), 1u);
    const auto& made = Workshop().ListOfOwningGears().back();
    EXPECT_EQ(made.GearConfigurations()->GearStar(), 2);
    EXPECT_TRUE(IsOwned(made.GearID()));
}

// A star button marks every free gear of its stars and a second press drops them all; a button whose mark is gone
// reads as unmarked, so that it only ever drops.
TEST_F(WorkshopTest, AStarButtonChoosesTheFreeGearsOfItsStarsAndASecondPressDropsThem) {
    const std::vector<std::string> ones{NewGear(1), NewGear(1, GearKind::Wrist)};
    const std::string equipped = NewGear(1);
    const std::string two = NewGear(2, GearKind::Body);
    Saved().UpdateUsingGearForBackpackSlot(WeaponBackpackSlot::Slot_0, 1, equipped, true);
    const auto sell = mRoot->FindChild("Workshop/Panel/Body/SellUI/Sell");
    Open();
    // One of the two free gears is chosen by hand first: the button must complete a partial
    // choice, neither dropping it nor adding the same gear twice.
    TapTile(ones[0]);
    Workshop().OnSelectGearsToSell(1);
    RunFrames();
    ASSERT_EQ(Workshop().GearsWillBeSelled().size(), 2u);
    for (const auto& gear : Workshop().GearsWillBeSelled()) EXPECT_NE(gear.GearID(), equipped);
    EXPECT_TRUE(sell->IsActive());
    Workshop().OnSelectGearsToSell(1);
    RunFrames();
    EXPECT_TRUE(Workshop().GearsWillBeSelled().empty());
    EXPECT_FALSE(sell->IsActive());

    // Something has to be chosen before the press, or an empty choice afterwards would prove
    // nothing.
    TapTile(two);
    mRoot->FindChild("Workshop/Panel/Body/SellUI/Stars/Two/Mark")->Destroy();
    RunFrames();
    Workshop().OnSelectGearsToSell(2);
    RunFrames();
    EXPECT_TRUE(Workshop().GearsWillBeSelled().empty());
    Workshop().OnSelectGearsToSell(1);
    RunFrames();
    EXPECT_EQ(Workshop().GearsWillBeSelled().size(), 2u) << "the other buttons keep their marks";
}

TEST_F(WorkshopTest, ClosingSwitchesTheHeroTapsBackOn) {
    const auto model = engine::Find<UI::Zorvan3D_HeroShowOnUI>(engine::Inactive::Include);
    Open();
    EXPECT_FALSE(model->IsEnableForSwichHeroOnInventory());
    Workshop().OnClose();
    // Checked without running a frame, so OnClose itself must switch the taps back on.
    EXPECT_TRUE(model->IsEnableForSwichHeroOnInventory());
}

// With two models of one kind and star, the craft pays for the model whose cost it showed.
class TwoModelsTest : public WorkshopTest {
protected:
    // The content is authored before the base SetUp, which brings up the home screen that uses it.
    // Three two-star heads can then become either head_3 or head_3b, whose costs differ.
    void SetUp() override {
        Author("config/gears/head_3b.yaml", R"(
extends: gears/head_3
_gearConfigsID: 113
_headAttributes:
  _listCraftCurrencies: [{_currencyKind: Coin, _amountCurrency: 100}])");
        Author("templates/managers/gears.yaml", R"(
Zorvan3D_GearManager:
  _gearDescribeData: items/gear_descriptions
  _gearAbilityBonusConfigurations: items/gear_bonuses
  _listGearConfigurations: [gears/head_1, gears/head_2, gears/head_3, gears/head_3b, gears/body_1])");
        WorkshopTest::SetUp();
    }
};

TEST_F(TwoModelsTest, TheCostShownIsTheCostPaid) {
    Give(Currentcy::Coin, 100'000);
    Give(Currentcy::HeadGearToken, 1'000);
    // If the model shown and the model paid for were picked separately, a single round could agree
    // by luck. With two equally likely models, all eight would agree about once in 256 runs.
    for (int craft = 0; craft < 8; ++craft) {
        const std::vector<std::string> heads{NewGear(2), NewGear(2), NewGear(2)};
        Open();
        Workshop().OnSwitchToCraftUI();
        RunFrames();
        for (const auto& head : heads) TapTile(head);
        // Read before OnCraft, while the cost still belongs to the chosen heads.
        const std::string shown =
            mRoot->FindChild("Workshop/Panel/Body/CraftUI/Cost")->GetComponent<engine::Text>()->GetText();
        const int before = Balance(Currentcy::Coin);
        Workshop().OnCraft();
        const int paid = before - Balance(Currentcy::Coin);
        // The brackets around the number in the marked-up text make the match exact: a payment of
        // 100 is found in ">100<" but not in ">1100<".
        EXPECT_NE(shown.find(">" + std::to_string(paid) + "<"), std::string::npos) << shown << " but paid " << paid;
        RunSeconds(7.f);
        Workshop().OnClose();
        RunFrames();
    }
}

}  // namespace

}  // namespace Zorvan3D
