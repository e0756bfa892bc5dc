/*
 * Drives the salvage popup the way a player does, marking cards and pressing its buttons, then
 * compares the result with the save, the balances and the weapon registry. A test creates its
 * weapons first and opens the popup second, because opening hands over the list as it stands at
 * that moment. Marking cards raises the running total, and the salvage button either acts,
 * refuses, or raises the confirmation that must be answered first. Expected returns are worked out
 * from the saved levels, so they have to be read before the weapons are gone.
 */
#include "core/utils/economy.h"
#include "engine/base/failure.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "home/salvage/confirm_salvage_popup_ui.h"
#include "home/salvage/salvage_popup_ui.h"
#include "home/salvage/salvage_resource_container_ui.h"
#include "home/salvage/salvage_weapon_ui.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// The salvage of the shipped home screen, which it opens from the inventory and refreshes on closing.
class Salvage : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        GoHome();
        // Taken after GoHome, and the button helpers resolve their paths from it.
        mRoot = &Zorvan3D_PopupManager::Instance->Object();
    }

    // Opens the popup on every owned weapon, and waits for its cards.
    void Open() {
        // A snapshot: a weapon made after this gets no card until the next Open.
        std::vector<Zorvan3D_WeaponInfo> owned = Weapons().GetCollectionOwnedWeapons();
        Popup().Object().SetActive(true);
        Popup().Setup(owned);
        // The wait grows with the list, so three weapons run five frames.
        RunFrames(static_cast<int>(owned.size()) + 2);
    }

    static Zorvan3D_SalvagePopupUI& Popup() { return *Find<Zorvan3D_SalvagePopupUI>(Inactive::Include); }
    static Zorvan3D_ConfirmSalvagePopupUI& Confirmation() {
        return *Find<Zorvan3D_ConfirmSalvagePopupUI>(Inactive::Include);
    }
    // Inactive cards count too, so this is the size of the pool and not of the list: 17 weapons
    // give 20 cards.
    static std::vector<Ref<Zorvan3D_SalvageWeaponUI>> Cards() {
        return Popup().Object().GetComponentsInChildren<Zorvan3D_SalvageWeaponUI>(Inactive::Include);
    }
    // The card that shows this weapon.
    static Zorvan3D_SalvageWeaponUI& CardOf(const std::string& id) {
        // Relies on card i showing listed weapon i. The loop stops at the end of the list, so the
        // pool's spare cards are never returned.
        const auto& listed = Popup().ListedWeapons();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i].WeaponID() == id) return *Cards()[i];
        }
        throw std::invalid_argument("not listed: " + id);
    }
    static int Total(Currentcy currency) { return Find<Zorvan3D_SalvageResourceContainerUI>()->TotalOf(currency); }
    static int Balance(Currentcy currency) { return Saved().GetAmountCurrencies(currency); }
    // Raises the button's own click event, so the scene's wiring is tested along with the popup.
    void PressSalvage() const {
        mRoot->FindChild("Weapons/Salvage/Panel/Body/Salvage")->GetComponent<Button>()->OnClick().Raise();
    }
    void PressStars(const std::string& button) const {
        mRoot->FindChild("Weapons/Salvage/Panel/Body/ByStars/" + button)->GetComponent<Button>()->OnClick().Raise();
    }
    // Writes the same place on each call, so it suits one equipped weapon per test.
    static void Equip(const std::string& id) {
        Saved().UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_1, 0, id, true);
    }
    // Call it while the weapon is still owned: once salvaged, its saved upgrade level reads 0 and
    // the sum would no longer match.
    static CurrencyBag ReturnOf(const std::string& id) {
        return Zorvan3D_GameUtils::GetWeaponResourceSalvage(
                   Weapons().GetWeaponInfo(id), Saved().GetWeaponUpgradeLevel(id), Saved().GetWeaponRankingLevel(id),
                   Saved().GetWeaponLimitBreakLevel(id))
            .value();
    }

    Ref<SceneObject> mRoot;
};

TEST_F(Salvage, TwoWeaponsReturnWhatWasSpentOnThemAndLeaveTheRegistryAndTheSave) {
    const std::string kept = NewWeapon(1);
    // The equipped weapon also keeps the selection short of the whole collection, which salvage
    // would refuse.
    Equip(kept);
    const std::string first = NewWeapon(1);
    const std::string second = NewWeapon(2);
    Saved().UpdateWeaponUpgradeLevel(second, 7, COMPARE);
    const int coins = ReturnOf(first).Get(Currentcy::Coin) + ReturnOf(second).Get(Currentcy::Coin);
    const int tokens = ReturnOf(first).Get(Currentcy::PistolToken) + ReturnOf(second).Get(Currentcy::PistolToken);
    // Guards the test itself: the seven upgrade levels and the extra star must add to the return,
    // or the sums below would prove little.
    ASSERT_GT(ReturnOf(second).Get(Currentcy::Coin), ReturnOf(first).Get(Currentcy::Coin));
    Open();
    EXPECT_EQ(Popup().ListedWeapons().back().WeaponID(), kept) << "equipped weapons come last";

    // A click on an equipped weapon's card leaves it unmarked.
    CardOf(kept).SalvageWeaponClick(true, true);
    EXPECT_FALSE(CardOf(kept).IsSelectedSalvage());
    CardOf(first).SalvageWeaponClick(true, true);
    CardOf(second).SalvageWeaponClick(true, true);
    EXPECT_EQ(Total(Currentcy::Coin), coins);
    PressSalvage();
    ASSERT_TRUE(Confirmation().IsShowing()) << "an upgraded weapon asks first";
    mRoot->FindChild("Weapons/Salvage/ConfirmSalvage/Body/Buttons/Confirm")->GetComponent<Button>()->OnClick().Raise();
    RunFrames(4);

    // The balance equals the return exactly because this profile starts without coins.
    EXPECT_EQ(Balance(Currentcy::Coin), coins);
    EXPECT_EQ(Balance(Currentcy::PistolToken), tokens);
    EXPECT_THAT(Saved().GetListOwnedWeapons(), testing::ElementsAre(kept));
    EXPECT_FALSE(Saved().HasOwnedWeapon(second));
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(second), 0);
    EXPECT_FALSE(Zorvan3D_GameUtils::IsValidForWeaponInfo(Weapons().GetWeaponInfo(first)));
    EXPECT_EQ(Popup().ListedWeapons().size(), 1u);
    EXPECT_EQ(Total(Currentcy::Coin), 0);
}

TEST_F(Salvage, EveryWeaponOrNoneIsRefused) {
    const std::string only = NewWeapon(1);
    Open();
    // Nothing is marked yet, so this press covers the empty selection; the one after the loop
    // covers the full one.
    PressSalvage();
    const int owned = static_cast<int>(Saved().GetListOwnedWeapons().size());
    for (const auto& card : Cards()) {
        // Skips the pool's spare cards, which stand for no weapon.
        if (card->Object().IsActive()) card->SalvageWeaponClick(true, true);
    }
    PressSalvage();
    EXPECT_EQ(static_cast<int>(Saved().GetListOwnedWeapons().size()), owned);
    EXPECT_TRUE(Saved().HasOwnedWeapon(only));
    EXPECT_FALSE(Confirmation().IsShowing());
}

TEST_F(Salvage, AStarButtonMarksEveryFreeWeaponOfItsStarsAndASecondPressUnmarksThem) {
    const std::string free1 = NewWeapon(2);
    const std::string free2 = NewWeapon(2);
    const std::string equipped = NewWeapon(2);
    Equip(equipped);
    NewWeapon(1);
    Open();
    // Marked by hand first, so the star button meets a mixed group: it must complete the group,
    // not flip each card.
    CardOf(free1).SalvageWeaponClick(true, true);
    PressStars("Two");
    EXPECT_TRUE(CardOf(free1).IsSelectedSalvage());
    EXPECT_TRUE(CardOf(free2).IsSelectedSalvage());
    EXPECT_FALSE(CardOf(equipped).IsSelectedSalvage());
    // The exact sum also shows that the one-star and the equipped weapon were left out.
    EXPECT_EQ(Total(Currentcy::Coin), ReturnOf(free1).Get(Currentcy::Coin) + ReturnOf(free2).Get(Currentcy::Coin));
    PressStars("Two");
    EXPECT_FALSE(CardOf(free1).IsSelectedSalvage());
    EXPECT_EQ(Total(Currentcy::Coin), 0);
}

TEST_F(Salvage, OnlyRareOrUpgradedWeaponsAskAndTheBodyGrowsByEachWarning) {
    const std::string rare = NewWeapon(3);
    const std::string upgraded = NewWeapon(1);
    Saved().UpdateWeaponUpgradeLevel(upgraded, 1, COMPARE);
    const std::string plain = NewWeapon(2);
    // Stays unmarked throughout, so no selection here covers the whole collection.
    NewWeapon(1);
    Open();
    const auto body = [&] {
        return mRoot->FindChild("Weapons/Salvage/ConfirmSalvage/Body")->GetComponent<RectTransform>()->Size().y;
    };
    CardOf(rare).SalvageWeaponClick(true, true);
    PressSalvage();
    // Read with no frame in between: the press itself sizes the body. The second warning then adds
    // 152, from 470 to 622.
    EXPECT_EQ(body(), 470.f);
    CardOf(upgraded).SalvageWeaponClick(true, true);
    PressSalvage();
    EXPECT_EQ(body(), 622.f);
    Confirmation().OnClose();

    // Marks outlive the closed confirmation, so these two clicks remove them and leave just the
    // plain two-star weapon, which goes without a question.
    CardOf(rare).SalvageWeaponClick(true, true);
    CardOf(upgraded).SalvageWeaponClick(true, true);
    CardOf(plain).SalvageWeaponClick(true, true);
    PressSalvage();
    RunFrames();
    EXPECT_FALSE(Confirmation().IsShowing());
    EXPECT_FALSE(Saved().HasOwnedWeapon(plain));
}

// The confirmation's body ends at its button row; the panel drawn around it must still hold the buttons with a rim
// below them, whichever warnings it shows.
TEST_F(Salvage, TheConfirmationsPanelHoldsItsButtonsForEveryWarning) {
    const std::string rare = NewWeapon(3);
    const std::string upgraded = NewWeapon(1);
    Saved().UpdateWeaponUpgradeLevel(upgraded, 1, COMPARE);
    NewWeapon(1);
    Open();
    SceneObject& body = *mRoot->FindChild("Weapons/Salvage/ConfirmSalvage/Body");
    ASSERT_TRUE(body.FindChild("Frame")) << "the panel is drawn on the body's frame";
    // Corner 0 is a bottom corner and corner 1 a top one, as the height taken from them below
    // relies on.
    const auto bottom = [&](std::string_view part) {
        return body.FindChild(part)->GetComponent<RectTransform>()->WorldCorners()[0].y;
    };
    const struct {
        std::vector<std::string> marked;
        const char* shows;
    } cases[] = {{{rare}, "more than two stars"}, {{upgraded}, "upgraded"}, {{rare, upgraded}, "both warnings"}};
    for (const auto& each : cases) {
        for (const std::string& id : each.marked) CardOf(id).SalvageWeaponClick(true, true);
        PressSalvage();
        RunSeconds(1.f);  // its pop-in scales it
        const auto& rect = *body.GetComponent<RectTransform>();
        // World units per layout unit. A body 622 high that spans 311 in the world gives 0.5, so a
        // gap of 20 there counts as 40, whatever the canvas scale.
        const float unit = (rect.WorldCorners()[1].y - rect.WorldCorners()[0].y) / rect.Size().y;
        for (const char* button : {"Buttons/Confirm", "Buttons/Cancel"}) {
            EXPECT_GE((bottom(button) - bottom("Frame")) / unit, 40.f) << each.shows << ": " << button;
        }
        Confirmation().OnClose();
        // Clicking the same cards again unmarks them, so the next case starts from an empty
        // selection.
        for (const std::string& id : each.marked) CardOf(id).SalvageWeaponClick(true, true);
        RunFrames();
    }
}

TEST_F(Salvage, ThePoolGrowsInRowsOfFourAndShrinksBackOnClosing) {
    for (int i = 0; i < 17; ++i) NewWeapon(1);
    Open();
    // Seventeen cards need five rows of four; closing drops back to four rows, 16 cards.
    EXPECT_EQ(Cards().size(), 20u);
    Popup().OnClose();
    RunFrames();
    EXPECT_EQ(Cards().size(), 16u);
}

// The grid reads as one list: a short row sits at the left edge, whether it is the only one or comes under full ones.
TEST_F(Salvage, AShortRowStartsWhereAFullRowStarts) {
    const auto left = [](std::size_t card) { return Cards()[card]->Object().Position().x; };
    while (Weapons().GetCollectionOwnedWeapons().size() < 3) NewWeapon(1);
    Open();
    RunSeconds(1.f);  // the page's own pop-in scales it
    const float alone = left(0);
    Popup().OnClose();
    RunFrames();
    // Six weapons now: cards 0 to 3 fill the first row, and cards 4 and 5 make the short one.
    for (int i = 0; i < 3; ++i) NewWeapon(1);
    Open();
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(left(0), alone);
    EXPECT_FLOAT_EQ(left(4), alone);
    // Shows that cards in a row do advance to the right; otherwise equal left edges could come
    // from cards piled on one spot.
    EXPECT_GT(left(3), left(2));
}

// Salvage pays for weapons that it removes; without the registry, which a run never loses, it fails before it pays.
TEST_F(Salvage, WithoutTheWeaponRegistryNothingIsPaid) {
    const std::string first = NewWeapon(1);
    // Left unmarked, so the refusal of a full selection cannot be what stops the payment.
    NewWeapon(1);
    Open();
    CardOf(first).SalvageWeaponClick(true, true);
    // A selection worth nothing would leave the balance at zero even if it were paid.
    ASSERT_GT(Total(Currentcy::Coin), 0);
    Find<Zorvan3D_WeaponManager>()->Object().Destroy();
    RunFrames();
    EXPECT_THROW(Popup().SalvageWeapon(), engine::Failure);
    EXPECT_EQ(Balance(Currentcy::Coin), 0);
    EXPECT_TRUE(Saved().HasOwnedWeapon(first));
}

}  // namespace
