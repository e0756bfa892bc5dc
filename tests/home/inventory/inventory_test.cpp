#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/compare_weapon_popup_ui.h"
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"
#include "home/item_popups/get_more_slots_popup.h"
#include "home/workshop/gear_workshop_ui.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_inventory_full.h"

using namespace Zorvan3D;
using Kind = Zorvan3D_InventoryUI::InventoryUIKind;

namespace {

// The shipped home screen, for a player whose backpacks `Equip` fills.
class InventoryTest : public HomeTest {
protected:
    std::string Equip(WeaponBackpackSlot slot, int stars = 1) {
        const std::string id = NewWeapon(stars);
        Saved().UpdateUsingWeaponForBackpackSlot(slot, 0, id, true);
        return id;
    }

    void GoToInventory() {
        GoHome();
        Home().SwitchScreenUIsOfHomeScreen(ScreenUIKind::InventoryUI);
        RunSeconds(0.5f);
    }

    static Zorvan3D_InventoryUI& Inventory() { return *engine::Find<Zorvan3D_InventoryUI>(); }
    static Zorvan3D_PopupManager& Popups() { return *Zorvan3D_PopupManager::Instance; }
    template <class Popup>
    static Popup& PopupOf() {
        return *Popups().GetPopupComponent<Popup>();
    }
    // Anywhere in the scene, popups included.
    static engine::SceneObject& Part(const std::string& tail) {
        for (const auto& part : engine::FindAll<engine::RectTransform>(engine::Inactive::Include)) {
            if (part->Object().Path().ends_with('/' + tail)) return part->Object();
        }
        throw std::invalid_argument("no object " + tail);
    }
    static std::string LabelOf(const std::string& tail) { return Part(tail).GetComponent<engine::Text>()->GetText(); }
    static bool IsShown(const std::string& tail) { return At(tail).IsActiveInHierarchy(); }
    static bool Scrolls() { return At("InventoryPage").GetComponent<engine::ScrollView>()->IsVertical(); }

    // As the weapon detail popup's compare button opens it.
    void Compare(const std::string& weaponID) {
        auto& compare = PopupOf<Zorvan3D_CompareWeaponPopupUI>();
        compare.SelectCurrentWeapon(Weapons().GetWeaponInfo(weaponID));
        compare.Object().SetActive(true);
        Inventory().RepositionForShowComparePopup();
        Inventory().ShowWeaponInventoryUI(false);
        RunFrames();
    }
};

// A closed compare popup stays deaf to page switches, so a later switch neither shows the weapons over the gear tab
// nor makes the more-slots button sell weapon slots there.
TEST_F(InventoryTest, AClosedComparisonIgnoresPageSwitches) {
    const std::string id = Equip(WeaponBackpackSlot::Slot_0);
    GoToInventory();
    Compare(id);
    PopupOf<Zorvan3D_CompareWeaponPopupUI>().OnClose();
    RunFrames();
    Inventory().OnShowInventoryUI(Kind::Gear);
    RunFrames();
    for (const auto page : {ScreenUIKind::MainScreenUI, ScreenUIKind::InventoryUI}) {
        Home().SwitchScreenUIsOfHomeScreen(page);
        RunSeconds(0.3f);
    }
    EXPECT_FALSE(IsShown("Content/Weapons"));
    EXPECT_TRUE(IsShown("Content/Gears"));
    Inventory().OnGetMoreSlots();
    RunFrames();
    EXPECT_TRUE(PopupOf<Zorvan3D_GetMoreSlotsPopup>().IsShowing());
    EXPECT_TRUE(Part("Slots/Panel/Body/Gears").IsActive());
    EXPECT_FALSE(Part("Slots/Panel/Body/Weapons").IsActive());
}

// A weapon alone is neither a gain nor a loss; once compared, the better side of each pair is green and the other red.
TEST_F(InventoryTest, TheComparisonColoursOnlyWhatIsCompared) {
    const std::string weak = Equip(WeaponBackpackSlot::Slot_0, 1);
    const std::string strong = NewWeapon(4);
    GoToInventory();
    Compare(strong);
    const auto colour = [](const std::string& tail) { return Part(tail).GetComponent<engine::Text>()->GetColor(); };
    const engine::Color plain = colour("Right/Power");
    for (const char* label : {"Left/Power", "Left/Bonus", "Right/Bonus"}) EXPECT_EQ(colour(label), plain) << label;

    PopupOf<Zorvan3D_CompareWeaponPopupUI>().SetupCompareWeapon(Weapons().GetWeaponInfo(weak));
    RunFrames();
    for (const char* label : {"Left/Power", "Left/Bonus"}) EXPECT_NE(colour(label), colour("Right/Power")) << label;
    EXPECT_EQ(colour("Left/Power"), colour("Left/Bonus"));
    EXPECT_NE(colour("Left/Power"), plain);
}

// A page switch while comparing still closes it, and gives the list back.
TEST_F(InventoryTest, APageSwitchClosesAComparisonAndATabSwitchGivesTheScrollingBack) {
    const std::string id = Equip(WeaponBackpackSlot::Slot_0);
    NewWeapon(2);
    GoToInventory();
    Compare(id);
    EXPECT_FALSE(Scrolls());
    EXPECT_FALSE(IsShown("Content/Weapons"));
    EXPECT_FALSE(IsShown("Content/Tabs/Gears"));
    Home().SwitchScreenUIsOfHomeScreen(ScreenUIKind::MainScreenUI);
    RunSeconds(0.3f);
    EXPECT_FALSE(PopupOf<Zorvan3D_CompareWeaponPopupUI>().IsShowing());
    EXPECT_TRUE(Scrolls());
    EXPECT_TRUE(IsShown("Content/Weapons"));
    EXPECT_TRUE(IsShown("Content/Tabs/Gears"));

    Home().SwitchScreenUIsOfHomeScreen(ScreenUIKind::InventoryUI);
    RunSeconds(0.3f);
    Compare(id);
    Inventory().OnShowInventoryUI(Kind::Gear);  // hides it at once, without its close
    RunFrames();
    EXPECT_FALSE(PopupOf<Zorvan3D_CompareWeaponPopupUI>().IsShowing());
    EXPECT_TRUE(Scrolls());
    EXPECT_FALSE(IsShown("Content/Weapons"));
}

// The warning is about weapons: its more slots are weapon slots, whichever tab showed last.
TEST_F(InventoryTest, TheFullInventorysExpandSellsWeaponSlotsFromAnyTab) {
    Equip(WeaponBackpackSlot::Slot_0);
    GoToInventory();
    for (const Kind tab : {Kind::Gear, Kind::Resource}) {
        Inventory().OnShowInventoryUI(tab);
        auto& warning = *Popups().ShowAndGetPopupComponent<Zorvan3D_WarningInventoryFull>();
        RunFrames();
        Part("InventoryFull/Panel/Body/Room/Expand").GetComponent<engine::Button>()->OnClick().Raise();
        RunSeconds(0.3f);
        auto& slots = PopupOf<Zorvan3D_GetMoreSlotsPopup>();
        ASSERT_TRUE(slots.IsShowing()) << EnumeratorsOf(tab).NameOf(static_cast<int>(tab));
        EXPECT_TRUE(Part("Slots/Panel/Body/Weapons").IsActive());
        EXPECT_FALSE(Part("Slots/Panel/Body/Gears").IsActive());
        EXPECT_FALSE(warning.IsShowing());
        slots.OnClose();
        RunSeconds(0.3f);
    }
}

// Two taps on Use within its pulse equip the weapon once.
TEST_F(InventoryTest, ADoubleTapOnUseFillsOneSlot) {
    Equip(WeaponBackpackSlot::Slot_0);
    const std::string spare = NewWeapon(3);
    GoToInventory();
    auto& bubble = *Popups().ShowAndGetPopupComponent<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(true, true);
    bubble.SetDetailUINeedToFollow(&At("Content/Weapons/Weapon0"));
    bubble.Setup(Weapons().GetWeaponInfo(spare), true);
    bubble.OnConfirmToUseWeapon();
    RunFrames();
    bubble.OnConfirmToUseWeapon();
    RunSeconds(1.f);
    EXPECT_EQ(Saved().GetIDOfUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_1, 0), spare);
    EXPECT_EQ(Saved().GetIDOfUsingWeaponForBackpackSlot(WeaponBackpackSlot::Slot_2, 0), "");
}

// Weapons won while the page lives get cards of their own on the next rebuild, and the counter counts them all.
TEST_F(InventoryTest, TheListGrowsACardForEachNewWeapon) {
    Equip(WeaponBackpackSlot::Slot_0);
    for (int i = 0; i < 4; ++i) NewWeapon(1 + i % 5);
    GoToInventory();
    const auto shownCards = [] {
        return std::ranges::count_if(engine::FindAll<Zorvan3D_WeaponDetailUI>(), [](const auto& card) {
            return card->Object().Path().find("/Content/Weapons/") != std::string::npos;
        });
    };
    EXPECT_EQ(shownCards(), 4);
    for (int i = 0; i < 12; ++i) NewWeapon(1 + i % 5);
    Inventory().Setup();
    RunFrames();
    EXPECT_EQ(shownCards(), 16);
    EXPECT_EQ(LabelOf("Tools/Count/Label"), "17/20");
}

// The craft slots of a workshop opened from the inventory show the inventory's placeholder of their kind while empty.
TEST_F(InventoryTest, TheWorkshopsEmptyCraftSlotsShowThePlaceholderOfTheirKind) {
    GoToInventory();
    Inventory().OnWorkshop();
    RunFrames();
    auto& workshop = PopupOf<UI::Zorvan3D_GearWorkshopUI>();
    workshop.OnSwitchToCraftUI();
    RunFrames();
    const auto slot = Part("Slots/First/Container").GetComponent<engine::Image>();
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->Object().IsActiveInHierarchy());
    EXPECT_EQ(slot->GetSprite(), Sprite("inventory/empty_head"));
}

// The popups share one canvas, drawn in scene order: the change of total power that an upgrade, a rank-up or a limit
// break shows must come after the weapon detail and its confirmations, or it counts up unseen beneath them.
TEST_F(InventoryTest, TheChangeOfPowerShowsOverTheWeaponPopups) {
    GoHome();
    const auto popups = engine::FindAll<Zorvan3D_BasePopup>(engine::Inactive::Include);
    const auto place = [&popups](const std::string& tail) {
        const auto found =
            std::ranges::find_if(popups, [&tail](const auto& popup) { return popup->Object().Path().ends_with(tail); });
        if (found == popups.end()) throw std::invalid_argument("no popup " + tail);
        return found - popups.begin();
    };
    const auto effect = place("/PowerEffect");
    for (const std::string below : {"/WeaponDetail", "/RankUpConfirm", "/LimitBreakConfirm"}) {
        EXPECT_GT(effect, place(below)) << below;
    }
}

class SlotPurchaseTest : public InventoryTest {
protected:
    Zorvan3D_GetMoreSlotsPopup& Open(int rubies) {
        Saved().SaveCurrency(Currentcy::Ruby, rubies, true, COMPARE);
        GoToInventory();
        Inventory().OnGetMoreSlots();
        RunFrames();
        return PopupOf<Zorvan3D_GetMoreSlotsPopup>();
    }
    void Choose(Zorvan3D_GetMoreSlotsPopup& popup, int slots) {
        for (int i = 0; i < slots; ++i) popup.OnChangeSlotsWillBuy(true);
    }
};

TEST_F(SlotPurchaseTest, BuysSlotsForRubiesAndRefusesAShortfall) {
    auto& popup = Open(500);
    Choose(popup, 11);  // 495 rubies
    popup.OnConfirmToExpand();
    RunSeconds(0.5f);
    EXPECT_EQ(Saved().GetAmountLimitSlotsForWeaponInventory(), 31);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 5);
    EXPECT_FALSE(popup.IsShowing());

    Inventory().OnGetMoreSlots();
    RunFrames();
    EXPECT_EQ(LabelOf("Choice/Slots"), "0/<color=#FFFF00>31</color>");
    popup.OnChangeSlotsWillBuy(true);
    popup.OnConfirmToExpand();
    RunSeconds(0.5f);
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(Saved().GetAmountLimitSlotsForWeaponInventory(), 31);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 5);
}

TEST_F(SlotPurchaseTest, CountsEveryOwnedItemPastTwoHundredAndFiftyFive) {
    for (int i = 0; i < 257; ++i) NewWeapon(1);
    Open(0);
    EXPECT_EQ(LabelOf("Choice/Slots"), "257/<color=#FFFF00>20</color>");
}

TEST_F(SlotPurchaseTest, StopsAt150AndBuyingNoneCostsNothing) {
    auto& popup = Open(0);
    Choose(popup, 140);
    EXPECT_EQ(LabelOf("Choice/Slots"), "0/<color=#FFFF00>150</color>");
    const auto toasts = engine::FindAll<engine::Text>();
    EXPECT_TRUE(
        std::ranges::any_of(toasts, [](const auto& text) { return text->GetText() == "Maximum are 150 slots"; }));
    EXPECT_EQ(LabelOf("Slots/Panel/Body/Price/Label"), "<sprite=1> 5850");
    for (int i = 0; i < 140; ++i) popup.OnChangeSlotsWillBuy(false);
    popup.OnChangeSlotsWillBuy(false);
    EXPECT_EQ(LabelOf("Slots/Panel/Body/Expand/Label"), "Expand (<color=#FFFF00>+0<color=#ffffff>)");
    popup.OnConfirmToExpand();
    RunSeconds(0.5f);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(Saved().GetAmountLimitSlotsForWeaponInventory(), 20);
}

}  // namespace
