/*
 * Checks the home screen's main page against a saved profile. The usual path is to write the
 * profile through Saved, build the home with GoHome and read texts, sprites and positions back by
 * path. AuthorHome changes the authored scene and therefore has to come before the home is built.
 * State left in the save or in the game manager carries over to the next GoHome of the same test,
 * and several tests rely on that to compare a first visit with a second.
 */
#include "core/config/economy/elite_pass_so.h"
#include "core/utils/reward_effects.h"
#include "engine/base/text.h"
#include "home/screen/navigation_controlling_screen_uis.h"
#include "support/home_test.h"

using namespace Zorvan3D;
using testing::ElementsAre;

namespace {

class MainScreenTest : public HomeTest {
protected:
    // The boss's marker is the first child.
    static std::vector<engine::Ref<engine::SceneObject>> Symbols() {
        // The local vector is a copy, so the erase below leaves the scene alone. The container
        // must have at least one child, since erasing begin() of an empty vector is undefined.
        auto symbols = At("Slide/Symbols").Children();
        symbols.erase(symbols.begin());
        return symbols;
    }

    static std::vector<float> SymbolPlaces() {
        // Dividing by the spacing turns positions into steps: four symbols centred on zero stand
        // at x = -221.25, -73.75, 73.75 and 221.25, which read as -1.5, -0.5, 0.5 and 1.5.
        constexpr float SPACING = 147.5f;
        std::vector<float> places;
        for (const auto& symbol : Symbols()) places.push_back(symbol->LocalPosition().x / SPACING);
        return places;
    }

    // "+" for a level that is passed, ">" for the next, and "." for one that is locked.
    std::string Strip() {
        std::string strip;
        for (const auto& symbol : Symbols()) {
            const auto sprite = symbol->GetComponent<engine::Image>()->GetSprite();
            // Any sprite other than the two named ones gives a dot, so a dot proves just that the
            // level is neither passed nor next.
            strip += sprite == Sprite("home/level_passed") ? '+' : sprite == Sprite("home/level_playing") ? '>' : '.';
        }
        return strip;
    }

    // The name on the map's picture on the main page.
    static std::string MapName() {
        for (const auto& text : At("MainPage/Scene/Map").GetComponentsInChildren<engine::Text>()) {
            if (text->Object().Name() == "Name") return text->GetText();
        }
        // Returned instead of failing here, so that a missing label shows up as a readable
        // mismatch in the caller's comparison.
        return "none";
    }

    static bool PagerIsOn(ScreenUIKind page) {
        return engine::Find<Zorvan3D_NavigationControllingScreenUIs>()->HasSwitchToScreenUI(page);
    }
};

TEST_F(MainScreenTest, ShowsThePlaceInTheCampaignAndHandsItToTheMatch) {
    // The stored index counts from zero: index 1 is the second level, hence "LEVEL 2/4" and one
    // passed symbol before the next one.
    Saved().UpdateLevelIndex(1);
    GoHome();
    EXPECT_EQ(TextOf("Play/Level"), "LEVEL 2/4");
    EXPECT_EQ(Strip(), "+>..");
    // An even number of symbols falls on half steps around the centre; the five of the second map
    // below fall on whole ones.
    EXPECT_THAT(SymbolPlaces(), ElementsAre(-1.5f, -0.5f, 0.5f, 1.5f));
    EXPECT_EQ(ImageOf("Play").GetSprite(), Sprite("kit/button_go"));
    EXPECT_EQ(Game().PlayingNormalSceneInfo().MaxLevelForThisMap(), 4);
    EXPECT_EQ(Game().PlayingNormalSceneInfo().MaxAreaForThisLevel(), 3);

    Saved().UpdateMapIndex(1);
    // Index 4 is the last of five levels, so four symbols are passed, the boss's marker shares the
    // x of the fifth and the play button takes its danger sprite.
    Saved().UpdateLevelIndex(4);
    GoHome();
    EXPECT_EQ(MapName(), "JAPAN");
    EXPECT_EQ(ImageOf("Reflection").GetSprite(), Sprite("home/skies/japan"));
    EXPECT_EQ(Strip(), "++++>");
    EXPECT_THAT(SymbolPlaces(), ElementsAre(-2.f, -1.f, 0.f, 1.f, 2.f));
    EXPECT_EQ(At("Boss").LocalPosition().x, Symbols().back()->LocalPosition().x);
    EXPECT_EQ(ImageOf("Play").GetSprite(), Sprite("kit/button_danger"));
}

TEST_F(MainScreenTest, TheSymbolsTakeTheirContainersOwnOffset) {
    // The x of 295 is two spacings of 147.5, so the places of the first test all move by 2: -1.5
    // becomes 0.5 and 1.5 becomes 3.5.
    AuthorHome("children: {Pages/Pager/MainPage/Controls/Slide/Symbols: {RectTransform: {at: [295, 282]}}}");
    GoHome();
    EXPECT_THAT(SymbolPlaces(), ElementsAre(0.5f, 1.5f, 2.5f, 3.5f));
    EXPECT_EQ(At("Boss").LocalPosition().x, Symbols().back()->LocalPosition().x);
}

TEST_F(MainScreenTest, AFinishedCampaignShowsItsLastMapAllPassed) {
    // Japan is map index 1, so index 2 lies past the last map. The page must fall back to Japan
    // and show no level as the next one.
    Saved().UpdateMapIndex(2);
    GoHome();
    EXPECT_EQ(MapName(), "JAPAN");
    EXPECT_EQ(Strip(), "+++++");
}

TEST_F(MainScreenTest, TheHeaderIsWrittenAtTheStart) {
    // 12,500 is shortened to "12K": the remaining 500 is dropped, not rounded up.
    Saved().SaveCurrency(Currentcy::Coin, 12'500, true, COMPARE);
    Saved().SaveCurrency(Currentcy::Ruby, 40, true, COMPARE);
    Saved().UpdateEnergyResource(7, true);
    // The first level takes 50 points, so 85 points mean level 2 with 85 - 50 = 35 of the 70 for
    // the next, which fills half the bar.
    Saved().UpdateUserEXP(85, true);
    GoHome();
    EXPECT_EQ(TextOf("Coins/Label"), "12K");
    EXPECT_EQ(TextOf("Rubies/Label"), "40");
    EXPECT_EQ(TextOf("Energy/Label"), "7");
    EXPECT_EQ(TextOf("Icon/Level"), "2");
    EXPECT_EQ(TextOf("Experience/Bar/Label"), "35/70");
    EXPECT_FLOAT_EQ(ImageOf("Experience/Bar/Fill").FillAmount(), 0.5f);

    // With this much experience there is no next goal to write, so the label is hidden and the bar
    // stays full.
    Saved().UpdateUserEXP(1'000'000, true);
    GoHome();
    EXPECT_FALSE(At("Experience/Bar/Label").IsActive());
    EXPECT_EQ(ImageOf("Experience/Bar/Fill").FillAmount(), 1.f);
}

// Nothing spends energy and no shipped gift pays it: a counter of none would read 0 for good.
TEST_F(MainScreenTest, TheEnergyCounterShowsOnlyWhileThePlayerHoldsSome) {
    GoHome();
    EXPECT_FALSE(At("Bar/Energy").IsActive());
    EXPECT_TRUE(At("Bar/Coins").IsActive());

    Saved().UpdateEnergyResource(20, true);
    // Refreshes the counter in place: it has to appear without the home being built again.
    Zorvan3D_GameUtils::UpdateAmountForEnergyUI();
    EXPECT_TRUE(At("Bar/Energy").IsActive());
    EXPECT_EQ(TextOf("Energy/Label"), "20");

    // False takes the amount away, which brings the balance back to zero.
    Saved().UpdateEnergyResource(20, false);
    GoHome();
    EXPECT_FALSE(At("Bar/Energy").IsActive());
}

TEST_F(MainScreenTest, AnEventsLevelReturnsToTheEventPageUnlessThatIsLocked) {
    GoHome();
    // A fresh profile has the event page locked, so the wish to return there ends on the main
    // page.
    Game().SetScreenWillShowAfterCompletedGameplay(ScreenUIKind::EventUI);
    GoHome();
    RunSeconds(0.5f);
    EXPECT_TRUE(PagerIsOn(ScreenUIKind::MainScreenUI));

    // The wish is not set again: the one refused above is still held by the game manager and is
    // granted once the experience opens the page.
    Saved().UpdateUserEXP(1'000, true);
    GoHome();
    RunSeconds(0.5f);
    EXPECT_TRUE(PagerIsOn(ScreenUIKind::EventUI));
}

TEST_F(MainScreenTest, TheSwitchUnderItsSecondNameRefusesALockedPageToo) {
    GoHome();
    Home().OnShowUIAndDoAnimations(ScreenUIKind::ShopUI);
    RunSeconds(0.5f);
    EXPECT_TRUE(PagerIsOn(ScreenUIKind::MainScreenUI));
    // The refusal also has to be told to the player. The level number follows this prefix, so the
    // search leaves it open.
    EXPECT_TRUE(std::ranges::any_of(engine::FindAll<engine::Text>(),
                                    [](const auto& text) { return text->GetText().starts_with("Unlock at level "); }));

    // The same call with an open page does switch, which shows that the lock caused the refusal
    // above.
    Home().OnShowUIAndDoAnimations(ScreenUIKind::InventoryUI);
    RunSeconds(0.5f);
    EXPECT_TRUE(PagerIsOn(ScreenUIKind::InventoryUI));
}

TEST_F(MainScreenTest, AnUnlockedTabIsCelebratedOnce) {
    // Exactly the 50 points of the first level: enough to open the shop, while the events stay
    // locked.
    Saved().UpdateUserEXP(50, true);
    GoHome();
    RunSeconds(1.f);
    EXPECT_TRUE(At("Shop/Sparkle").IsActive());
    // One second in, the sparkle plays over a lock that is still there; the icon replaces it
    // before 3.5 seconds have passed.
    EXPECT_TRUE(At("Shop/Emblem/Lock").IsActive());
    RunSeconds(2.5f);
    EXPECT_FALSE(At("Shop/Emblem/Lock").IsActive());
    EXPECT_TRUE(At("Shop/Emblem/Icon").IsActive());
    EXPECT_TRUE(At("Events/Emblem/Lock").IsActive());

    // The second home must remember the celebration: the tab is open from the start, without a
    // sparkle.
    GoHome();
    RunSeconds(1.f);
    EXPECT_FALSE(At("Shop/Sparkle").IsActive());
    EXPECT_FALSE(At("Shop/Emblem/Lock").IsActive());
}

TEST_F(MainScreenTest, TheElitePassButtonFollowsTheMedalsAndTakesTheirFlight) {
    // The flights wait for the end of the home tutorial.
    Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
    GoHome();
    EXPECT_TRUE(At("Shortcuts/Pass/Claim").IsActive());

    const auto pass = mContent->LoadAsset<Zorvan3D_ElitePassSO>("economy/elite_pass");
    Saved().UpdateClaimStateOfFreePassTier(0, true);
    Saved().UpdateClaimStateOfFreePassTier(1, true);
    // One medal past the cost of tier 1. Tiers 0 and 1 are reached and already claimed, so nothing
    // is left to claim and the bar reads 1 of the distance from tier 1 to tier 2.
    Saved().UpdateMedalToken(pass->GetSpentedMedalToken(1) + 1, true);
    EXPECT_FALSE(At("Shortcuts/Pass/Claim").IsActive());
    EXPECT_EQ(TextOf("Shortcuts/Pass/Tier/Label"), "2");
    EXPECT_EQ(TextOf("Shortcuts/Pass/Pass/Bar/Label"),
              engine::Format("1/{}", pass->GetSpentedMedalToken(2) - pass->GetSpentedMedalToken(1)));

    Game().SetCanShowClaimMedalTokenEffect(true);
    Game().SetCanShowClaimExpEffect(true);
    GoHome();
    // The home clears both flags when it starts the flights, so a later visit would not repeat
    // them.
    EXPECT_FALSE(Game().CanShowClaimMedalTokenEffect());
    EXPECT_FALSE(Game().CanShowClaimExpEffect());
    const auto flying = std::ranges::count_if(engine::FindAll<engine::Image>(), [](const auto& image) {
        return engine::Contains(image->Object().Path(), "Claims/");
    });
    // The count covers the medals and the experience together, as both fly under the same parent.
    EXPECT_EQ(flying, 30);
}

TEST_F(MainScreenTest, TheNewChapterShowLetsTouchesThroughEvenWithPartsMissing) {
    AuthorHome(R"(
children:
  NewChapter:
    _tfmContainsMinimap: null
    _listUIsWillHideIfUnlockingNewChater: [{_rtfmUI: null}, {_rtfmUI: Header/Bar, _hideAnchorPosition: [0, 200]}])");
    Saved().UpdateForUnlockNewChapterState(false);
    GoHome();
    // The blocker is still up just before two seconds and gone shortly after, although the map's
    // transform and one list entry are null.
    RunSeconds(1.9f);
    EXPECT_TRUE(ImageOf("Blocker").TakesHits());
    RunSeconds(0.3f);
    EXPECT_FALSE(ImageOf("Blocker").TakesHits());
    // The bar was sent to y = 200 for the show and must be back at its own place.
    EXPECT_EQ(At("Header/Bar").GetComponent<engine::RectTransform>()->AnchoredPosition().y, 0.f);
}

// With no control to bring back, the show still blocks the touches of its first frame, and only of that one.
TEST_F(MainScreenTest, TheNewChapterShowWithNothingToBringBackLetsTouchesThroughOnItsSecondFrame) {
    AuthorHome(R"(
children:
  NewChapter:
    _listUIsWillHideIfUnlockingNewChater: [{_rtfmUI: null}, {_rtfmUI: null}])");
    Saved().UpdateForUnlockNewChapterState(false);
    Enter("HomeScreen");
    // The unlock is stored as soon as the show begins, not when it ends.
    EXPECT_TRUE(Saved().HasUnlockedForNewChapter());
    EXPECT_TRUE(ImageOf("Blocker").TakesHits());
    RunFrames();
    EXPECT_FALSE(ImageOf("Blocker").TakesHits());
}

TEST_F(MainScreenTest, MedalsFlyFromAHomeWithoutAPassButton) {
    AuthorHome("_btnShowElitePassUI: null");
    GoHome();
    // The flag is raised on a running home and taken up by the next one, which must find a place
    // to fly to without the button.
    Game().SetCanShowClaimMedalTokenEffect(true);
    GoHome();
    EXPECT_FALSE(Game().CanShowClaimMedalTokenEffect());
    EXPECT_TRUE(std::ranges::any_of(engine::FindAll<engine::Image>(), [](const auto& image) {
        return engine::Contains(image->Object().Path(), "Claims/");
    }));
}

}  // namespace
