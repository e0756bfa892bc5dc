/*
 * Drives the weapon detail popup, its confirmations and the quick-buy through their buttons, then
 * checks the saved levels and balances. Show writes a weapon's levels to the save and sets the
 * popup up with it, and the popup offers the step that fits them. A press pays from the balance,
 * or opens the quick-buy when something is short, and that asks rubies for the missing part.
 * Whenever a test changes the save behind an open popup, it calls Setup again before relying on
 * what the popup offers.
 */
#include "engine/animation/animator.h"
#include "engine/content/yaml.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/weapon_detail/upgrade_weapon_popup.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"
#include "support/home_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/smart_shop_popup.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// The shipped weapon popups with the quick-buy, over the shipped configuration, in the home screen where they stand.
class WeaponDetail : public HomeTest {
protected:
    void SetUp() override {
        AuthorHome("");
        GoHome();
        // Taken after GoHome, which brings up the popup manager. The paths of all popups start
        // from this object.
        mRoot = &Zorvan3D_PopupManager::Instance->Object();
    }

    // A weapon of that many stars at those stored levels, shown in the popup.
    std::string Show(int stars, int upgrade = 0, int rank = 0, int limitBreak = 0) {
        return Show(NewWeapon(stars), upgrade, rank, limitBreak);
    }

    std::string Show(const std::string& id, int upgrade, int rank, int limitBreak) {
        // The levels have to be stored before Setup, which reads them to choose the step and fill
        // the bar.
        Saved().UpdateWeaponUpgradeLevel(id, upgrade, COMPARE);
        Saved().UpdateWeaponRankingLevel(id, rank, COMPARE);
        Saved().UpdateWeaponLimitBreakLevel(id, limitBreak, COMPARE);
        Popup().Object().SetActive(true);
        Popup().Setup(id);
        RunFrames();
        return id;
    }

    static void Give(Currentcy currency, int amount) { Saved().SaveCurrency(currency, amount, true, COMPARE); }
    static int Balance(Currentcy currency) { return Saved().GetAmountCurrencies(currency); }

    // Hides the fixture's own lookup: paths here start at the weapon popups. A wrong path
    // dereferences null, so it must exist even where the object is inactive.
    SceneObject& At(const std::string& path) const { return *mRoot->FindChild("Weapons/" + path); }
    // Looks at the parents too: an object that is active itself still counts as hidden under a
    // closed popup.
    bool Shows(const std::string& path) const { return At(path).IsActiveInHierarchy(); }
    // Raises the click directly, without a hit test, so a button of a hidden popup can be pressed
    // as well. One test below needs that.
    void Press(const std::string& path) const { At(path).GetComponent<Button>()->OnClick().Raise(); }
    std::string TextOf(const std::string& path) const { return At(path).GetComponent<Text>()->GetText(); }

    static constexpr auto STEPS = "WeaponDetail/Panel/Body/Steps/";
    void PressStep(const std::string& step) const { Press(STEPS + step); }
    // Gives the first step that shows in this order, so it does not tell whether a second one
    // shows beside it.
    std::string OfferedStep() const {
        for (const auto* step : {"Upgrade", "RankUp", "LimitBreak", "Maximum"}) {
            if (Shows(STEPS + std::string(step))) return step;
        }
        return "none";
    }

    // Popups are inactive while closed, and a plain search would pass over them.
    static Zorvan3D_WeaponDetailPopupUI& Popup() { return *Find<Zorvan3D_WeaponDetailPopupUI>(Inactive::Include); }
    Zorvan3D_UpgradeWeaponPopup& Confirmation(const std::string& name) const {
        return *At(name).GetComponent<Zorvan3D_UpgradeWeaponPopup>();
    }
    static Zorvan3D_SmartShopPopup& QuickBuy() { return *Find<Zorvan3D_SmartShopPopup>(Inactive::Include); }
    // The quick-buy stands beside the weapon popups, outside the path that At puts in front.
    void PressQuickBuy() const {
        mRoot->FindChild("SmartShop/Panel/Body/Shortfall/Buy")->GetComponent<Button>()->OnClick().Raise();
    }

    // A model as content could not ship it, since the authoring rules are not applied.
    Ref<Zorvan3D_WeaponConfigurations> Sketch(const std::string& yaml) {
        // The fixture owns the model. The returned Ref stays usable until another sketch replaces
        // it or the test ends.
        mSketch = std::make_shared<Zorvan3D_GunConfigurations>();
        Sketch(yaml, *mSketch);
        // It shows the model of a shipped pistol and is scored by its weights, as every weapon in content names both.
        const auto shipped = Weapons().GetRandomWeaponSO_BasedOnStarAndKind(1, WeaponKind::Pistol);
        const Fields fields = Fields::Of(*mSketch);
        const Fields pistol = Fields::Of(*shipped);
        for (const Field& field : fields.All()) {
            if (field.name == "_prefabOfThisWeaponIsUsedForWeaponDetailPopup" ||
                field.name == "_ratioCombatPowerConfigurations") {
                // The result is dereferenced unchecked, so the shipped pistol must have a field of
                // the same name. Both fields come from the same list of reflected members, and the
                // field's type does the copying.
                const auto same = std::ranges::find(pistol.All(), field.name, &Field::name);
                field.type->assign(field.value, same->value);
            }
        }
        return mSketch.get();
    }
    // Reads into an asset that already exists, so a model can be put together in several calls.
    // Errors are collected during the read and fail the test at the end.
    static void Sketch(const std::string& yaml, Zorvan3D_WeaponConfigurations& asset) {
        Errors errors;
        Reader(errors, Reader::Manner::Lenient).Read(asset, ParseYaml(yaml, "Sketch", errors));
        errors.FailIfAny();
    }

    Ref<SceneObject> mRoot;
    std::shared_ptr<Zorvan3D_WeaponConfigurations> mSketch;
};

TEST_F(WeaponDetail, TheOfferedStepFollowsTheStageOfTheStoredLevels) {
    struct Case {
        int stars, upgrade, rank, limitBreak;
        std::string step, bar;
    };
    // The first stage runs to level 10 and the second from 10 to 30. Level 20 therefore shows 20 -
    // 10 = 10 of 20, the middle, where a rank up is due; after it the same level offers an
    // upgrade. Level 30 fills the bar and asks for a limit break, unless the limit breaks already
    // equal the stars, as with two and two.
    const std::vector<Case> cases{
        {1, 0, 0, 0, "Upgrade", "0/10"},      {3, 20, 0, 1, "RankUp", "10/20"},  {3, 20, 1, 1, "Upgrade", "10/20"},
        {3, 30, 1, 1, "LimitBreak", "20/20"}, {2, 30, 1, 2, "Maximum", "20/20"},
    };
    for (const Case& c : cases) {
        Show(c.stars, c.upgrade, c.rank, c.limitBreak);
        EXPECT_EQ(OfferedStep(), c.step) << c.stars << " stars at " << c.upgrade;
        EXPECT_EQ(TextOf("WeaponDetail/Panel/Body/Stage/Bar/Label"), c.bar) << c.stars << " stars at " << c.upgrade;
    }
}

TEST_F(WeaponDetail, AnUpgradePaysItsCostsAndAShortfallPaysNothingUntilTheQuickBuy) {
    const std::string id = Show(1);
    // The costs are read from the popup, so the test holds for whatever prices are shipped.
    const int coins = Popup().CostsOfNextPress().Get(Currentcy::Coin);
    const int tokens = Popup().CostsOfNextPress().Get(Currentcy::PistolToken);
    Give(Currentcy::Coin, coins + 5);
    Give(Currentcy::PistolToken, tokens);
    // The balances have changed since Show, so the popup is set up again before the press.
    Popup().Setup(id);
    PressStep("Upgrade/Button");
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(id), 1);
    EXPECT_EQ(Balance(Currentcy::Coin), 5);
    EXPECT_EQ(Balance(Currentcy::PistolToken), 0);

    // Short of all of it: the offer opens, and only its buy action pays, with rubies for what is missing.
    const CurrencyBag next = Popup().CostsOfNextPress();
    PressStep("Upgrade/Button");
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(id), 1);
    EXPECT_TRUE(QuickBuy().IsShowing());
    // One ruby stands for up to 20 coins and one for up to 10 tokens, and the two are rounded up
    // apart: 21 missing coins cost (21 + 19) / 20 = 2, and 30 missing tokens (30 + 9) / 10 = 3.
    // The 5 coins still held are not charged.
    const int price = (next.Get(Currentcy::Coin) - 5 + 19) / 20 + (next.Get(Currentcy::PistolToken) + 9) / 10;
    // One below the price, so the buy must be refused as a whole and leave the coins alone too.
    Give(Currentcy::Ruby, price - 1);
    PressQuickBuy();
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(id), 1) << "one ruby short";
    EXPECT_EQ(Balance(Currentcy::Ruby), price - 1);
    EXPECT_EQ(Balance(Currentcy::Coin), 5);
}

TEST_F(WeaponDetail, TheQuickBuyChargesTheRubiesOfMissingCoinsAndTokensAndTakesTheRest) {
    const std::string id = Show(1);
    Give(Currentcy::Coin, 400);
    Give(Currentcy::PistolToken, 10);
    Give(Currentcy::Ruby, 34);
    // The first list is what is missing and the second what is taken from the balance. The price
    // is 600 / 20 + 40 / 10 = 34 rubies, all that the player holds, and the second list empties
    // the other two balances.
    Popup().UseSmartShopToUpgrade({{Currentcy::Coin, 600}, {Currentcy::PistolToken, 40}},
                                  {{Currentcy::Coin, 400}, {Currentcy::PistolToken, 10}});
    PressQuickBuy();
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(id), 1);
    EXPECT_EQ(Balance(Currentcy::Ruby), 0);
    EXPECT_EQ(Balance(Currentcy::Coin), 0);
    EXPECT_EQ(Balance(Currentcy::PistolToken), 0);
    EXPECT_FALSE(QuickBuy().IsShowing());
}

// A limit break costs rubies itself. The rubies that the player holds go to it as well as the offer's price, so the
// offer must not pay unless the balance covers both.
TEST_F(WeaponDetail, AQuickBuyForACostListWithRubiesNeverLeavesTheBalanceBelowZero) {
    // One star at level 10 without a limit break: the first stage is full, so the next step is the
    // limit break.
    const std::string id = Show(1, 10);
    ASSERT_EQ(OfferedStep(), "LimitBreak");
    PressStep("LimitBreak");
    const int rubyCost = Popup().CostsOfNextPress().Get(Currentcy::Ruby);
    ASSERT_GT(rubyCost, 1);
    // One ruby below the cost's own share, with no tokens at all, so both kinds are short.
    Give(Currentcy::Ruby, rubyCost - 1);
    Press("LimitBreakConfirm/Panel/Body/Confirm");
    ASSERT_TRUE(QuickBuy().IsShowing());
    PressQuickBuy();
    EXPECT_EQ(Saved().GetWeaponLimitBreakLevel(id), 0);
    EXPECT_EQ(Balance(Currentcy::Ruby), rubyCost - 1);
    // With too few rubies the offer shows the packages that sell them.
    EXPECT_TRUE(mRoot->FindChild("SmartShop/Panel/Body/Packages")->IsActive());

    // With both covered it pays, down to the last ruby: the cost's own, and two for the fifteen missing tokens.
    QuickBuy().OnClose();
    // One ruby completes the cost's own share; the fifteen tokens cost (15 + 9) / 10 = 2 more.
    Give(Currentcy::Ruby, 1 + 2);
    Press("LimitBreakConfirm/Panel/Body/Confirm");
    PressQuickBuy();
    EXPECT_EQ(Saved().GetWeaponLimitBreakLevel(id), 1);
    EXPECT_EQ(Balance(Currentcy::Ruby), 0);
}

TEST_F(WeaponDetail, ASecondConfirmDuringTheSuccessPaysNothingAndLeavesTheAnimationRunning) {
    const std::string id = Show(2, 20, 0, 1);
    ASSERT_EQ(OfferedStep(), "RankUp");
    // Far more than one rank up costs, so that a second payment would go through if the popup
    // allowed it.
    Give(Currentcy::Coin, 1'000'000);
    Give(Currentcy::Ruby, 100'000);
    Give(Currentcy::PistolToken, 100'000);
    PressStep("RankUp");
    Press("RankUpConfirm/Panel/Body/Confirm");
    EXPECT_EQ(Saved().GetWeaponRankingLevel(id), 1);
    // Taken after the first payment; the second press must not change it.
    const int coins = Balance(Currentcy::Coin);
    RunSeconds(0.3f);
    const auto& animator = *At("RankUpConfirm").GetComponent<Animator>();
    const float progress = animator.Progress();
    Press("RankUpConfirm/Panel/Body/Confirm");
    RunFrames();
    EXPECT_EQ(Saved().GetWeaponRankingLevel(id), 1);
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(id), 20);
    EXPECT_EQ(Balance(Currentcy::Coin), coins);
    EXPECT_EQ(animator.StateName(), "UpgradeWeapon");
    // A restarted animation would have fallen back behind the progress read before the press.
    EXPECT_GT(animator.Progress(), progress);
    RunSeconds(4.f);
    EXPECT_FALSE(Confirmation("RankUpConfirm").IsShowing());

    // The last limit break, pressed twice, stops at the star count.
    Saved().UpdateWeaponUpgradeLevel(id, 30, COMPARE);
    // The popup still shows the state at level 20 and has to read the new level, the end of the
    // second stage.
    Popup().Setup(id);
    ASSERT_EQ(OfferedStep(), "LimitBreak");
    PressStep("LimitBreak");
    Press("LimitBreakConfirm/Panel/Body/Confirm");
    // The first press raises the limit break from 1 to 2, the star count. The second must neither
    // pay nor go on to 3.
    Press("LimitBreakConfirm/Panel/Body/Confirm");
    EXPECT_EQ(Saved().GetWeaponLimitBreakLevel(id), 2);
    EXPECT_EQ(OfferedStep(), "Maximum");
}

TEST_F(WeaponDetail, AStepWithoutACostListOpensNoConfirmationAndPaysNothing) {
    std::string upgrades;
    // Sixty priced levels, so that the upgrades have their costs and just the rank up and the
    // limit break run out of them.
    for (int level = 0; level < 60; ++level) upgrades += "- {_listCurrenciesInfoForUpgrade: [{_upgradePrice: 10}]}\n";
    const auto model = Sketch(
        "{_configID: 999, _amountStars: 3, _weaponBaseInfo: {_damage: 100}, _listLimitBreakLevel: [],"
        " _listRankingLevels: [{_listCurrenciesInfoForRankingLevel: [{_upgradePrice: 5}]}]}");
    Sketch("_listUpgradeLevels:\n" + upgrades, *mSketch);
    // At rank 1 the next rank up needs the second entry of a list that has one.
    const std::string id = Show(Weapons().SetupForWeaponJustOwned(model), 40, 1, 2);
    ASSERT_EQ(OfferedStep(), "RankUp");
    // More than enough for the prices in the sketch, so a refusal cannot come from the balance.
    Give(Currentcy::Ruby, 1000);
    PressStep("RankUp");
    EXPECT_FALSE(Confirmation("RankUpConfirm").IsShowing());
    // Pressed although the confirmation never opened: the payment itself has to refuse a missing
    // list as well.
    Press("RankUpConfirm/Panel/Body/Confirm");
    EXPECT_EQ(Saved().GetWeaponRankingLevel(id), 1);
    EXPECT_EQ(Balance(Currentcy::Ruby), 1000);

    // A second weapon of the same model at the end of the first stage, where the empty list of
    // limit breaks is needed.
    Show(Weapons().SetupForWeaponJustOwned(model), 10, 0, 0);
    ASSERT_EQ(OfferedStep(), "LimitBreak");
    PressStep("LimitBreak");
    EXPECT_FALSE(Confirmation("LimitBreakConfirm").IsShowing());
}

TEST_F(WeaponDetail, TheMaximumOnlyTellsAndAnUnsetCostRowIsStillTested) {
    // One star and one limit break: the two are equal, so there is no further step to pay for.
    const std::string id = Show(1, 10, 0, 1);
    PressStep("Maximum");
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(id), 10);

    // An upgrade whose cost row is missing from the screen still needs the balance.
    const std::string other = NewWeapon(1);
    // The popup is closed while the row is taken out, and a frame runs before it opens again on
    // the smaller screen.
    Popup().OnClose();
    At("WeaponDetail/Panel/Body/Steps/Upgrade/Button/Costs/Row/Second").Destroy();
    RunFrames();
    Popup().Object().SetActive(true);
    Popup().Setup(other);
    // The test of the balance has to go by the cost list and not by the rows that can be drawn.
    EXPECT_FALSE(Popup().IsEnoughResourcesForUpgrade());
    PressStep("Upgrade/Button");
    EXPECT_EQ(Saved().GetWeaponUpgradeLevel(other), 0);
    EXPECT_EQ(Balance(Currentcy::PistolToken), 0);
}

// A balance of millions is written out in full after the price: the row of costs is drawn smaller rather than past
// the edges of its button.
TEST_F(WeaponDetail, CostsAgainstABalanceOfMillionsStayOnTheirButton) {
    Give(Currentcy::Coin, 1'500'000);
    Give(Currentcy::PistolToken, 1'500'000);
    Show(1, 5);
    ASSERT_EQ(OfferedStep(), "Upgrade");
    RunFrames();
    const auto across = [this](const std::string& path) {
        const auto corners = At(STEPS + path).GetComponent<RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their x values are the left and right edges.
        // World corners include the row's own scale, which a local size would leave out.
        return std::pair(corners[0].x, corners[2].x);
    };
    const auto [left, right] = across("Upgrade/Button");
    const auto [costsLeft, costsRight] = across("Upgrade/Button/Costs/Row");
    // Makes sure that the balance is written in full; a shortened number would fit without any
    // scaling.
    EXPECT_THAT(TextOf(STEPS + std::string("Upgrade/Button/Costs/Row/Second/Amount")), testing::EndsWith("/1500000"));
    EXPECT_GE(costsLeft, left);
    EXPECT_LE(costsRight, right);
}

}  // namespace
