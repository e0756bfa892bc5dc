#include "home/heroes/heroes_ui.h"
#include "core/config/heroes/heroes_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/heroes/hero_show_on_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/total_combat_power_effect_ui.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/smart_shop_popup.h"

namespace Zorvan3D {

namespace {

using UI::Zorvan3D_HeroesUI;

constexpr int KESTREL = 0;
constexpr int BOULDER = 1;

// The shipped home screen's hero screen, on the inventory page, on a new player's save.
class HeroesTest : public HomeTest {
protected:
    void SetUp() override { SpawnScreen(""); }

    // `overrides` are fields of the hero screen, as lines indented by six.
    void SpawnScreen(const std::string& overrides) {
        if (!overrides.empty()) {
            Author("scenes/HomeScreen.yaml",
                   "extends: home/scene\nchildren:\n  Home/Pages/Pager/InventoryPage/Heroes:\n" + overrides);
        }
        AuthorHome("");
        GoHome();
        Home().SwitchScreenUIsOfHomeScreen(ScreenUIKind::InventoryUI);
        RunSeconds(0.5f);
    }

    static Zorvan3D_HeroesUI& Screen() { return *engine::Find<Zorvan3D_HeroesUI>(engine::Inactive::Include); }
    static bool IsShown(const std::string& tail) { return At(tail).IsActive(); }
    // The models move between the views, so they are found by name.
    engine::SceneObject& Model(std::string_view name) {
        for (const auto& part : Home().Object().GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
            if (part->Object().Name() == name && part->Object().Parent()->Name() == "Frame0") return part->Object();
        }
        throw std::invalid_argument("no model " + std::string(name));
    }

    static std::string HeroID(int index) {
        return Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations()[static_cast<std::size_t>(index)]->HeroID();
    }
    static const TonggleHeroAB& Toggle(int hero, int toggle) {
        const auto& heroes = Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations();
        return heroes[static_cast<std::size_t>(hero)]
            ->HeroABConfigurations()
            ->ListTonggleHeroA()[static_cast<std::size_t>(toggle)];
    }
    static void Give(Currentcy currency, int amount) { Saved().SaveCurrency(currency, amount, true, COMPARE); }
    static int Balance(Currentcy currency) { return Saved().GetAmountCurrencies(currency); }
    static void Own(int hero, int level) {
        Saved().UpdateOwnershipStatusForHero(HeroID(hero), COMPARE);
        Saved().UpdateHeroUpgradeLevel(HeroID(hero), level, COMPARE);
    }
    static Zorvan3D_SmartShopPopup* Offer() {
        const auto offer = Zorvan3D_PopupManager::Instance->GetPopupComponent<Zorvan3D_SmartShopPopup>();
        return offer && offer->IsShowing() ? offer.Get() : nullptr;
    }
    // Presses the offer's buy button.
    void BuyFromOffer() {
        ASSERT_TRUE(Offer());
        Offer()->Object().FindChild("Panel/Body/Shortfall/Buy")->GetComponent<engine::Button>()->OnClick().Raise();
        RunFrames();
    }

    // Takes a hero from the cards and opens the upgrade view, as a player's taps do.
    void OpenUpgradeViewOf(int hero) {
        Screen().SelectHeroFromInventoryUI(hero, HeroID(hero), true);
        Screen().OnPointerDown_ShowUpgradeHeroUI();
        RunFrames();
    }

    // The badge on a hero's card: "Kestrel", "Boulder" or "Vesper".
    static bool IsBadgeShown(const std::string& hero) { return At("Row/" + hero + "/Frame/Badge").IsActive(); }
};

TEST_F(HeroesTest, ANewPlayerOwnsAndUsesTheFirstHero) {
    EXPECT_TRUE(Saved().HasOwnedHero("hero_id_1"));
    EXPECT_EQ(Saved().GetIDOfUsingHero(), "hero_id_1");
    EXPECT_TRUE(Model("Kestrel").IsActive());
    EXPECT_TRUE(IsShown("Agent/Stage/Upgrade"));
    EXPECT_FALSE(IsShown("Agent/Unlock"));
}

TEST_F(HeroesTest, ALockedHeroIsOnlyViewedAndUnlockingPaysOnce) {
    Screen().SelectHeroFromInventoryUI(BOULDER, HeroID(BOULDER), false);
    RunFrames();
    EXPECT_TRUE(Model("Boulder").IsActive());
    EXPECT_TRUE(IsShown("Agent/Unlock"));
    EXPECT_TRUE(IsShown("Agent/Stage/Info"));
    EXPECT_EQ(Saved().GetIDOfUsingHero(), "hero_id_1");
    EXPECT_EQ(At("Agent/Unlock/Price").GetComponent<engine::Text>()->GetColor(), engine::Color::RED);

    Screen().UnlockHero();
    EXPECT_FALSE(Saved().HasOwnedHero(HeroID(BOULDER)));

    Give(Currentcy::Coin, 9000);
    Screen().UnlockHero();
    // The button stays live through the unlock show, and a second press must not charge again.
    Screen().UnlockHero();
    EXPECT_TRUE(Saved().HasOwnedHero(HeroID(BOULDER)));
    EXPECT_EQ(Balance(Currentcy::Coin), 3000);
    RunSeconds(2.f);
    EXPECT_TRUE(Screen().IsOpeningHeroesUI());
    Screen().OnClose();
    EXPECT_EQ(Saved().GetIDOfUsingHero(), HeroID(BOULDER));
}

TEST_F(HeroesTest, AnUpgradePaysEachCostAndRaisesTheLevelOnce) {
    OpenUpgradeViewOf(KESTREL);
    const int health = Screen().ShownHealth();
    Give(Currentcy::Coin, 150);
    Give(Currentcy::HeroToken, 10);
    Screen().UpgradeThisHero();
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 1);
    EXPECT_EQ(Balance(Currentcy::Coin), 0);
    EXPECT_EQ(Balance(Currentcy::HeroToken), 0);
    EXPECT_EQ(Screen().ShownHealth(), health + 60);

    // Short of both: nothing is paid, and the offer asks rubies for what is missing.
    Screen().UpgradeThisHero();
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 1);
    ASSERT_TRUE(Offer());
    // Asked again while the offer shows, the one offer stands and nothing more happens.
    Screen().UpgradeThisHero();
    EXPECT_TRUE(Offer());
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 1);
}

// The gains of the next level fly into the values that they raise, and come back to their places.
TEST_F(HeroesTest, AnUpgradesGainsFlyIntoTheirValues) {
    struct Flight {
        engine::SceneObject& gain;
        engine::Vector3 resting;
        engine::Vector3 value;
        float distance;
    };
    std::vector<Flight> flights;
    OpenUpgradeViewOf(KESTREL);
    for (const std::string stat : {"Health", "Damage"}) {
        engine::SceneObject& gain = At("UpgradeBottom/" + stat + "/Gain");
        const engine::Vector3 value = At("UpgradeBottom/" + stat + "/Value/Label").Position();
        flights.push_back({gain, gain.LocalPosition(), value, engine::Distance(gain.Position(), value)});
    }
    Give(Currentcy::Coin, 150);
    Give(Currentcy::HeroToken, 10);
    Screen().UpgradeThisHero();
    RunSeconds(0.6f);  // of the 0.7 s flight
    for (const Flight& flight : flights) {
        EXPECT_LT(engine::Distance(flight.gain.Position(), flight.value), 0.1f * flight.distance)
            << flight.gain.Parent()->Name();
    }
    RunSeconds(0.5f);
    for (const Flight& flight : flights) EXPECT_EQ(flight.gain.LocalPosition(), flight.resting);
}

// An upgrade changes the total power, whose badge shows over the hero; its shade must leave the values that the gains
// fly into and the milestone that pops below in sight, or the upgrade's own answer is lost behind it.
TEST_F(HeroesTest, TheChangedPowerShadesOnlyItsBandAndLeavesTheUpgradeInSight) {
    OpenUpgradeViewOf(KESTREL);
    Give(Currentcy::Coin, 5000);
    Give(Currentcy::HeroToken, 500);
    for (int level = 1; level < 5; ++level) {
        Screen().UpgradeThisHero();
        RunSeconds(0.3f);
    }
    ASSERT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 4);
    const auto effect = engine::Find<UI::Zorvan3D_TotalCombatPowerEffectUI>(engine::Inactive::Include);
    ASSERT_TRUE(effect->Object().IsActive());
    const engine::SceneObject& dim = *effect->Object().FindChild("Dim");
    const auto corners = dim.GetComponent<engine::RectTransform>()->WorldCorners();
    const engine::Rect shade = engine::Rect::Between(engine::Canvas::ScreenPointOf(dim, corners[0]),
                                                     engine::Canvas::ScreenPointOf(dim, corners[2]));
    for (const std::string tail :
         {"UpgradeBottom/Health/Value/Label", "UpgradeBottom/Damage/Value/Label", "Milestones/Content/Lv5"}) {
        const engine::SceneObject& seen = At(tail);
        EXPECT_FALSE(shade.Contains(engine::Canvas::ScreenPointOf(seen, seen.Position()))) << tail;
    }
}

// The changed power's badge shows where it hides nothing that the player looks at: over the header's bar, above the
// hero whose power changed, the slot cards just filled and the upgrade's cost and gains. Under the hero's feet it hid
// the middle slot cards and the cost.
TEST_F(HeroesTest, TheChangedPowerShowsOverTheHeaderClearOfTheHeroTheSlotsAndTheUpgrade) {
    const auto effect = engine::Find<UI::Zorvan3D_TotalCombatPowerEffectUI>(engine::Inactive::Include);
    const auto onScreen = [](const engine::SceneObject& part) {
        const auto corners = part.GetComponent<engine::RectTransform>()->WorldCorners();
        return engine::Rect::Between(engine::Canvas::ScreenPointOf(part, corners[0]),
                                     engine::Canvas::ScreenPointOf(part, corners[2]));
    };
    const auto isClearOf = [&](const std::vector<std::string>& tails) {
        const engine::Rect badge = onScreen(*effect->Object().FindChild("Badge"));
        return std::ranges::all_of(tails, [&](const std::string& tail) {
            const engine::Rect seen = onScreen(At(tail));
            const bool apart = seen.Max().x <= badge.x || badge.Max().x <= seen.x || seen.Max().y <= badge.y ||
                               badge.Max().y <= seen.y;
            if (!apart) ADD_FAILURE() << tail;
            return apart;
        });
    };

    // The hero's card, as a tap on it does.
    Own(BOULDER, 4);
    Screen().SelectHeroFromInventoryUI(BOULDER, HeroID(BOULDER), false);
    engine::Find<UI::Zorvan3D_InventoryUI>()->SetupEquippedWeaponForTotalCPEffect(true);
    RunSeconds(0.6f);
    ASSERT_TRUE(effect->Object().IsActive());
    EXPECT_TRUE(isClearOf({"Agent/Stage/Upgrade", "Loadout/Power", "WeaponSlots/W0", "WeaponSlots/W1", "WeaponSlots/W2",
                           "WeaponSlots/W3"}));

    RunSeconds(2.f);
    OpenUpgradeViewOf(KESTREL);
    Give(Currentcy::Coin, 5000);
    Give(Currentcy::HeroToken, 500);
    Screen().UpgradeThisHero();
    RunSeconds(0.6f);
    ASSERT_TRUE(effect->Object().IsActive());
    EXPECT_TRUE(isClearOf({"UpgradeTop/Stage/Previous", "UpgradeTop/Stage/Next", "UpgradeBottom/Cost",
                           "UpgradeBottom/Health/Value/Label", "UpgradeBottom/Damage/Value/Label"}));
}

// A purchase pays before it stores; the badges must end on what it stored.
TEST_F(HeroesTest, AfterAPurchaseTheHeroBadgesCountTheNewOwnershipAndLevel) {
    Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
    Give(Currentcy::Coin, 6350);
    Give(Currentcy::HeroToken, 25);
    EXPECT_TRUE(IsBadgeShown("Kestrel"));
    EXPECT_FALSE(IsBadgeShown("Boulder"));

    Screen().SelectHeroFromInventoryUI(BOULDER, HeroID(BOULDER), false);
    Screen().UnlockHero();
    EXPECT_TRUE(IsBadgeShown("Boulder"));
    RunSeconds(2.f);
    Screen().OnClose();

    // 200 coins and 15 tokens are left: the second hero's first level, but not the first hero's second.
    OpenUpgradeViewOf(KESTREL);
    Screen().UpgradeThisHero();
    EXPECT_EQ(Balance(Currentcy::HeroToken), 15);
    EXPECT_FALSE(IsBadgeShown("Kestrel"));
    EXPECT_TRUE(IsBadgeShown("Boulder"));
}

TEST_F(HeroesTest, AtTheMaximumLevelAnUpgradeDoesNothing) {
    const int max = Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations()[0]->GetMaxUpgradeLevel();
    Saved().UpdateHeroUpgradeLevel("hero_id_1", max, COMPARE);
    Give(Currentcy::Coin, 100'000);
    Give(Currentcy::HeroToken, 1'000);
    OpenUpgradeViewOf(KESTREL);
    EXPECT_TRUE(IsShown("Heroes/UpgradeBottom/Max"));
    EXPECT_FALSE(IsShown("Heroes/UpgradeBottom/Cost"));
    Screen().NextHero();
    Screen().PreviousHero();
    EXPECT_FALSE(IsShown("Heroes/UpgradeBottom/Cost"));
    Screen().UpgradeThisHero();
    EXPECT_EQ(Balance(Currentcy::Coin), 100'000);
    EXPECT_EQ(Balance(Currentcy::HeroToken), 1'000);
    EXPECT_FALSE(Offer());
}

// A cost line of each currency once, whatever the configuration repeats, and rubies of the cost on top of the price.
class HeroCostsTest : public HeroesTest {
protected:
    void SetUp() override {
        Author("config/heroes/kestrel.yaml", R"(
extends: heroes/base/hero
_heroID: hero_id_1
_heroName: Kestrel
_heroLevels:
  count: 3
  each:
    _health: 1000
    _maxMovementSpeed: 0.5
    _listCurrenciesInfoForUpgradeHero:
      - {_upgradeByCurrentcyKind: Coin, _upgradePrice: 100}
      - {_upgradeByCurrentcyKind: Coin, _upgradePrice: 100}
      - {_upgradeByCurrentcyKind: Ruby, _upgradePrice: 10}
      - {_upgradeByCurrentcyKind: HeroToken, _upgradePrice: 0}
_heroABConfigurations:
  _listTonggleHeroAB:
    - {_upgradeLevelToActivated: 1, _listHeroAB: [{_heroAbilityType: Damage, _baseValue: 0.05}]}
    - {_upgradeLevelToActivated: 5, _listHeroAB: [{_heroAbilityType: Accuracy}, {_heroAbilityType: AMMO}]}
    - {_upgradeLevelToActivated: 10, _listHeroAB: [{_heroAbilityType: CritChange}, {_heroAbilityType: AMMO}]}
    - {_upgradeLevelToActivated: 15, _listHeroAB: [{_heroAbilityType: MaxHP}, {_heroAbilityType: AMMO}]}
    - {_upgradeLevelToActivated: 20, _listHeroAB: [{_heroAbilityType: Splitting}]})");
        SpawnScreen("");
        OpenUpgradeViewOf(KESTREL);
    }
};

TEST_F(HeroCostsTest, ACurrencyNamedTwiceMustBeThereTwice) {
    Give(Currentcy::Coin, 150);
    Give(Currentcy::Ruby, 10);
    EXPECT_FALSE(Screen().CheckEnoughResourceForUpgrade());
    Screen().UpgradeThisHero();
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 0);
    EXPECT_EQ(Balance(Currentcy::Coin), 150);

    // 50 coins missing cost 3 rubies, and the 10 of the cost come on top.
    Give(Currentcy::Ruby, 2);
    BuyFromOffer();
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 0);
    EXPECT_EQ(Balance(Currentcy::Ruby), 12);
    ASSERT_TRUE(Offer());

    Offer()->OnClose();
    RunFrames();
    Give(Currentcy::Ruby, 1);
    Screen().UpgradeThisHero();
    BuyFromOffer();
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 1);
    EXPECT_EQ(Balance(Currentcy::Ruby), 0);
    EXPECT_EQ(Balance(Currentcy::Coin), 0);
    EXPECT_FALSE(Offer());
}

// The fifth level's milestone without the rest of the row, so that the upgrade to the ninth finds no icon of its own.
class HeroMilestoneTest : public HeroesTest {
protected:
    void SetUp() override { SpawnScreen("    _heroABUI: [Milestones/Content/Lv5]\n"); }
};

TEST_F(HeroMilestoneTest, AMilestoneWithoutItsIconPlaysNoEffect) {
    Saved().UpdateHeroUpgradeLevel("hero_id_1", 8, COMPARE);
    Give(Currentcy::Coin, 100'000);
    Give(Currentcy::HeroToken, 1'000);
    OpenUpgradeViewOf(KESTREL);
    Screen().UpgradeThisHero();
    RunSeconds(0.5f);
    EXPECT_EQ(Saved().GetHeroUpgradeLevel("hero_id_1"), 9);
}

TEST_F(HeroesTest, TheChooseButtonStoresOnlyAnOptionOfTheToggleOnShow) {
    Saved().UpdateHeroUpgradeLevel("hero_id_1", 19, COMPARE);
    OpenUpgradeViewOf(KESTREL);
    Screen().SetupDetailBonusABHero(Toggle(KESTREL, 1));
    Screen().OnSelectToggleHero2();
    Screen().OnCloseDetaiLBonusABHero();

    // A one-option toggle: its second option cannot be previewed, and choosing stores its one option.
    Screen().SetupDetailBonusABHero(Toggle(KESTREL, 4));
    EXPECT_FALSE(IsShown("Heroes/AbilityPanel/Panel/Options/Second"));
    Screen().OnSelectToggle();
    EXPECT_EQ(Saved().GetIndexOfChoosedHeroABForTonggleHeroAB("hero_id_1", 4), 0);

    // A choice stored out of range, by an older game, reads as the first option.
    Saved().UpdateIndexOfChoosedHeroABForTonggleHeroAB("hero_id_1", 4, 1);
    Screen().OnCloseDetaiLBonusABHero();
    Screen().SetupDetailBonusABHero(Toggle(KESTREL, 4));
    Screen().OnSelectToggle();
    EXPECT_EQ(Saved().GetIndexOfChoosedHeroABForTonggleHeroAB("hero_id_1", 4), 0);
}

TEST_F(HeroesTest, ChoosingAnImmediateAbilityChangesTheShownStatsWhenThePanelCloses) {
    Saved().UpdateHeroUpgradeLevel("hero_id_1", 14, COMPARE);
    Saved().UpdateIndexOfChoosedHeroABForTonggleHeroAB("hero_id_1", 3, 1);
    OpenUpgradeViewOf(KESTREL);
    const int health = Screen().ShownHealth();
    Screen().SetupDetailBonusABHero(Toggle(KESTREL, 3));
    Screen().OnSelectToggleHero1();
    Screen().OnSelectToggle();
    EXPECT_EQ(Screen().ShownHealth(), health);
    Screen().OnCloseDetaiLBonusABHero();
    EXPECT_EQ(Screen().ShownHealth(), health + static_cast<int>(0.2f * static_cast<float>(health)));
}

TEST_F(HeroesTest, ACardTapCountsTheAbilitiesOfTheHeroTapped) {
    Own(BOULDER, 14);
    Saved().UpdateIndexOfChoosedHeroABForTonggleHeroAB(HeroID(BOULDER), 3, 1);
    Screen().SelectHeroFromInventoryUI(KESTREL, HeroID(KESTREL), false);
    Screen().SelectHeroFromInventoryUI(BOULDER, HeroID(BOULDER), false);
    // Its own ability and its MaxHP choice at level 15 both count.
    const int base = 1300 + 85 * 14;
    EXPECT_EQ(Screen().ShownHealth(), base + static_cast<int>(0.35f * static_cast<float>(base)));
    EXPECT_EQ(Saved().GetIDOfUsingHero(), HeroID(BOULDER));
}

TEST_F(HeroesTest, AfterAnUnlockAndAnAbilityPanelADragStillTurnsTheHero) {
    Give(Currentcy::Coin, 6000);
    Screen().SelectHeroFromInventoryUI(BOULDER, HeroID(BOULDER), true);
    Screen().UnlockHero();
    RunSeconds(2.f);
    Screen().SetupDetailBonusABHero(Toggle(BOULDER, 1));
    Screen().OnCloseDetaiLBonusABHero();
    ASSERT_EQ(Screen().IndexViewHero(), -1);

    const float before = Model("Boulder").LocalEulerAngles().y;
    engine::Input::Press(0, {500.f, 900.f});
    RunFrames();
    Screen().MouseDown();
    engine::Input::Move(0, {560.f, 900.f});
    RunFrames();
    Screen().MouseDrag();
    EXPECT_NE(Model("Boulder").LocalEulerAngles().y, before);
    engine::Input::Release(0);
    RunFrames();
}

// The card switch shrinks and pulls the frames for 0.75 s; an upgrade view opened meanwhile must still stand the hero
// at its own size, not at the size that the switch's last steps bring the frame back to.
TEST_F(HeroesTest, TheUpgradeViewOpenedDuringACardSwitchShowsTheHeroAtItsSize) {
    Own(BOULDER, 0);
    engine::SceneObject& frame0 = At("Render/Frame0");
    engine::SceneObject& frame1 = At("Render/Frame1");
    const engine::Vector3 frame1Local = frame1.LocalPosition();
    Screen().SelectHeroFromInventoryUI(BOULDER, HeroID(BOULDER), false);
    RunSeconds(0.05f);
    Screen().OnPointerDown_ShowUpgradeHeroUI();
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(frame0.LocalScale().x, Zorvan3D_HeroesUI::HERO_SCALE_SIZE_UPGRADING_UI);
    EXPECT_EQ(frame1.LocalPosition(), frame1Local);
    EXPECT_TRUE(Model("Boulder").IsActive());
}

TEST_F(HeroesTest, StepsWrapRoundTheHeroesAndStartFromTheSelectedOneAfterAPanel) {
    OpenUpgradeViewOf(KESTREL);
    Screen().PreviousHero();
    EXPECT_EQ(Screen().IndexSelectedHero(), 2);
    Screen().NextHero();
    EXPECT_EQ(Screen().IndexSelectedHero(), 0);
    Screen().SetupDetailBonusABHero(Toggle(KESTREL, 1));
    Screen().OnCloseDetaiLBonusABHero();
    Screen().NextHero();
    EXPECT_EQ(Screen().IndexSelectedHero(), 1);
    // A hero that is not owned is selected without becoming the one in use.
    EXPECT_EQ(Saved().GetIDOfUsingHero(), "hero_id_1");
}

// Every level's text must be written, and its damage must read as the fraction it was meant to be.
TEST_F(HeroesTest, EveryShippedLevelHasAHeroTokenCostAndAWholeDamagePercent) {
    for (const auto& hero : Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations()) {
        const HeroAB& ability = hero->HeroABConfigurations()->ListTonggleHeroA()[0].ListHeroAB()[0];
        const float own = ability.HeroAbilityType() == HeroAbilityType::Damage ? ability.BaseValue() : 0.f;
        for (int level = 0; level <= hero->GetMaxUpgradeLevel(); ++level) {
            const auto* record = hero->GetHeroLevelInfo(level);
            ASSERT_TRUE(record);
            EXPECT_TRUE(std::ranges::any_of(
                record->ListCurrenciesInfoForUpgradeHero(),
                [](const auto& line) { return line._upgradeByCurrentcyKind == Currentcy::HeroToken; }))
                << hero->HeroID() << " level " << level;
            for (const float bonus : {0.f, own}) {
                const float percent = (record->DamageBonusPercent() + bonus) * 100.f;
                // 0.53 is 52.999996 in float, and shows as 52.
                EXPECT_EQ(static_cast<int>(percent), static_cast<int>(percent + 0.001f))
                    << hero->HeroID() << " level " << level;
            }
        }
    }
}

}  // namespace

}  // namespace Zorvan3D
