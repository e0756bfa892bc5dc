/*
 * Opens the popups of a match one at a time, works them through their own button and trigger
 * events, and checks the callbacks, labels and sizes that follow. Open builds a registry around
 * the popup under test, which is then found under the name It. Part and Click look up their paths
 * from mRoot, so mRoot has to be set before either is used. The last test sets it to a hub and a
 * HUD instead of a registry.
 */
#include <tuple>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "match/flow/gameplay_manager.h"
#include "support/back_key.h"
#include "support/profile_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/resource_detail_popup.h"
#include "ui/popups/select_token_popup.h"
#include "ui/popups/smart_shop_popup.h"
#include "ui/results/revive_popup.h"
#include "ui/settings/setting_popup.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// The popups of a match, beside the run-long managers and the match's game manager.
class Screens : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Spawn("extends: managers/game");
    }

    // The name picks the file under popups/, and the template argument has to be the popup
    // component which that file carries, since the manager is asked for it by type. "revive", for
    // example, becomes the child It made from popups/revive.
    template <class Popup>
    Ref<Popup> Open(const std::string& name) {
        StartWithHomeTutorialDone();
        mRoot =
            Spawn("{extends: popups/registry, _listPopups: [Toasts, Claims, It], children: {It: popups/" + name + "}}");
        return Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Popup>();
    }

    template <class T>
    Ref<T> Part(const std::string& path) const {
        return mRoot->FindChild(path)->GetComponent<T>();
    }

    // Raises the button's event directly, with no pointer or frame involved, so a click counts at
    // once.
    void Click(const std::string& path) const { Part<Button>("It/Panel/Body/" + path)->OnClick().Raise(); }

    Ref<SceneObject> mRoot;
};

TEST_F(Screens, TheTokenChoiceOffersOneFamilyAndPaysTheChosenKind) {
    std::vector<Currentcy> paid;
    const auto popup = Open<Zorvan3D_SelectTokenPopup>("select_token");
    popup->Setup(12, false, true, {popup, [&](Currentcy kind) { paid.push_back(kind); }});
    EXPECT_FALSE(mRoot->FindChild("It/Panel/Body/Choices/Pistol")->IsActive());
    EXPECT_TRUE(mRoot->FindChild("It/Panel/Body/Choices/HeadGear/Mark")->IsActive());
    Click("Choices/WristGear");
    Click("Confirm");
    EXPECT_FALSE(popup->IsShowing());

    // This round differs from the first in its third argument, and no choice is clicked.
    // ElementsAre wants the whole list to match, so the two confirmations together may leave a
    // single payment, and the HeadGear that was marked at first must not appear in it.
    popup->Setup(12, false, false, {popup, [&](Currentcy kind) { paid.push_back(kind); }});
    Click("Confirm");
    EXPECT_THAT(paid, testing::ElementsAre(Currentcy::WristGearToken));
}

TEST_F(Screens, TheQuickBuyRunsItsActionOnce) {
    int bought = 0;
    const auto popup = Open<Zorvan3D_SmartShopPopup>("smart_shop");
    popup->Setup(1234, "<sprite=0> 500\n", {popup, [&] { ++bought; }}, false);
    // Thousands are set apart by a space, so 1234 reads "1 234".
    EXPECT_EQ(Part<Text>("It/Panel/Body/Shortfall/Buy/Label")->GetText(), "<sprite=1> 1 234");
    Click("Shortfall/Buy");
    // The second click comes before any frame has run, so the action has to be spent by the first
    // click itself.
    Click("Shortfall/Buy");
    EXPECT_EQ(bought, 1);
}

// The shop's ruby packs hold 80, 260, 500, 1,200, 2,600 and 15,000. Those too small to cover the price are left out,
// and of the rest the first three and the largest are offered.
TEST_F(Screens, TheQuickBuyOffersThePacksThatCoverItsPrice) {
    const auto popup = Open<Zorvan3D_SmartShopPopup>("smart_shop");
    for (const auto& [price, offered] :
         {std::pair(120, "-+++-+"), std::pair(1, "+++--+"), std::pair(3000, "-----+"), std::pair(20000, "------")}) {
        // The same popup is set up again for each price, so packs hidden for one price must come
        // back for the next. For 120 the pack of 80 is too small; 260, 500 and 1,200 are the first
        // three that cover it, 15,000 is the largest, and 2,600 is left out between them:
        // "-+++-+".
        popup->Setup(price, "", {popup, [] {}}, true);
        std::string shown;
        for (int pack = 1; pack <= 6; ++pack) {
            shown += mRoot->FindChild("It/Panel/Body/Packages/R" + std::to_string(pack))->IsActive() ? '+' : '-';
        }
        EXPECT_EQ(shown, offered) << price;
    }
}

TEST_F(Screens, TheCurrencyDetailGrowsWithItsLines) {
    // The table is written before the managers start, so that they find this row. The hyphen in
    // "Chests-Enemies" separates two entries, which the popup shows on lines of their own.
    Author("tables/currencies.csv", "CurrencyType,GetFromDescription,UseForDescription\nCoin,Chests-Enemies,Upgrades");
    StartManagers();
    Open<Zorvan3D_ResourceDetailPopup>("resource_detail")->SetupResourcePopup(Currentcy::Coin);
    EXPECT_EQ(Part<Text>("It/Panel/Body/Column/From/Words")->GetText(), "Chests\nEnemies");
    EXPECT_EQ(Part<RectTransform>("It/Panel")->Size().y, 700.f);
}

// A switch dims as it is pressed and comes back on release: a sound switch to the brightness it had, the others to
// full.
TEST_F(Screens, TheSettingsSwitchesComeBackFromTheirPress) {
    Open<Zorvan3D_SettingPopup>("settings");
    RunFrames();
    for (const auto& [row, rest, released] :
         {std::tuple("Music", 0.5f, 0.5f), std::tuple("Sound", 0.5f, 0.5f), std::tuple("Vibration", 0.5f, 1.f),
          std::tuple("FixedStick", 0.5f, 1.f)}) {
        const std::string path = std::string("It/Panel/Body/Rows/") + row + "/Switch";
        const auto label = Part<Text>(path + "/On/Label");
        // Starting at 0.5 rather than 1 is what tells the two kinds of switch apart: both dim to
        // 0.5 * 0.8 = 0.4, then Music returns to 0.5 and Vibration goes to 1. From a start of 1
        // both would end at 1.
        label->SetAlpha(rest);
        const auto trigger = Part<EventTrigger>(path);
        trigger->On(PointerEventKind::Down).Raise({});
        RunSeconds(0.5f);
        EXPECT_NEAR(label->Alpha(), rest * 0.8f, 1e-4f) << row;
        trigger->On(PointerEventKind::Up).Raise({});
        RunSeconds(0.5f);
        EXPECT_NEAR(label->Alpha(), released, 1e-4f) << row;
    }
}

TEST_F(Screens, GivingUpHappensOnceHoweverOftenThePopupIsClosed) {
    int givenUp = 0;
    const auto popup = Open<Zorvan3D_RevivePopup>("revive");
    popup->Setup(nullptr, {popup, [&] { ++givenUp; }});
    // The popup is left to wait for 10.1 s and then closed by hand as well; the two together may
    // count once.
    RunSeconds(10.1f);
    popup->OnClose();
    EXPECT_EQ(givenUp, 1);
}

// The fight waits for the gear plate, which covers the upper field where the first enemies stand.
TEST_F(Screens, TheHudShowsAnEmptyBarForNoMagazineAndRevealsGearBonusesInTurnBeforeTheFight) {
    mRoot = Spawn("children: {Hub: match/staged_hub, Hud: hud/hud}");
    RunSeconds(2.f);
    Zorvan3D_GameplayManager& hub = *Zorvan3D_GameplayManager::Instance;
    // Both ammunition figures are zero, so a plain ratio would be 0/0, which is NaN; the bar has
    // to read 0 instead.
    hub.UpdateUIForRemainingAMMO(LoadoutButton::Button_Weapon_0, 0, 0, true, true);
    const auto icon = mContent->LoadAsset<Sprite>("icons/heart");
    const std::vector<GearBonus> bonuses = {{icon, "Max health"}, {icon, "Weapon range"}};
    // The cut scene and the hero's first move are reported as done, so that neither can be what
    // holds the fight back below.
    hub.SetIsCompletedForWaitCutScene(true);
    hub.SetHeroHasMoved(true);
    hub.OnShowGearBonusUI.Raise(bonuses, nullptr);
    EXPECT_FALSE(hub.IsReadyToPlay());
    // The first icon comes with the panel and its name, the next a step later.
    RunSeconds(1.f);
    EXPECT_EQ(Part<Image>("Hud/Loadout/Magazine/Fill")->FillAmount(), 0.f);
    EXPECT_TRUE(Part<Image>("Hud/Gears/Row/Bonus0")->IsRunning());
    EXPECT_EQ(Part<Text>("Hud/Gears/Row/Bonus0/Name")->GetText(), "Max health");
    EXPECT_TRUE(Part<Text>("Hud/Gears/Row/Bonus0/Name")->IsRunning());
    EXPECT_FALSE(Part<Image>("Hud/Gears/Row/Bonus1")->IsRunning());
    EXPECT_FALSE(Part<Text>("Hud/Gears/Row/Bonus1/Name")->IsRunning());
    // Two bonuses fill one row, and the plate closes up round it rather than standing four rows high.
    EXPECT_LT(Part<RectTransform>("Hud/Gears")->Size().y, 300.f);
    // The fight is still held 3.2 s after the bonuses were raised and is open at 4.3 s. A change
    // to the reveal's timing has to keep its end between those two moments.
    RunSeconds(2.2f);
    EXPECT_FALSE(hub.IsReadyToPlay());
    RunSeconds(1.1f);
    EXPECT_TRUE(hub.IsReadyToPlay());
    EXPECT_TRUE(Part<Image>("Hud/Gears/Row/Bonus1")->IsRunning());
    EXPECT_EQ(Part<Text>("Hud/Gears/Row/Bonus1/Name")->GetText(), "Weapon range");
    // The plate has gone by the time the fight opens, while the second bonus stays up.
    EXPECT_FALSE(Part<Image>("Hud/Gears/Plate")->IsRunning());
}

}  // namespace
