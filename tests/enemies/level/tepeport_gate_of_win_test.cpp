#include "enemies/level/tepeport_gate_of_win.h"

#include "core/flow/load_scene_manager.h"
#include "core/flow/tutorial_manager.h"
#include "engine/animation/animator.h"
#include "match/hero/base_hero.h"
#include "support/stage_test.h"

namespace {

using namespace Zorvan3D;

class Gate : public StageTest {
protected:
    static Zorvan3D_SceneInfo At(int map, int level, int area) {
        Zorvan3D_SceneInfo position;
        position.SetMapIndex(map);
        position.SetLevelIndex(level);
        position.SetCurrentArea(area);
        position.SetMaxLevelForThisMap(5);
        position.SetMaxAreaForThisLevel(3);
        return position;
    }
    static std::tuple<int, int, int> Reached() {
        const Zorvan3D_SceneInfo position = Game().GetCurrenSceneInfoBasedOnCurrentGameMode();
        return {position.MapIndex(), position.LevelIndex(), position.CurrentArea()};
    }
    static bool IsOpen() { return engine::Find<Zorvan3D_TepeportGateOfWin>()->HasShowedGateOfWin(); }

    // As the trigger and the skip button do when they come together.
    void WinAndLeaveTwice() {
        Hub().UpdateMatchResult(MatchResult::Win);
        Hub().CheckWinResult();
        Hub().CheckWinResult();
        RunFrames();
    }
    void PutHeroBeforeGate(float distance) {
        engine::Find<Zorvan3D_BaseHero>()->Object().SetPosition(Named("Gate")->Position() + engine::BACK * distance);
        RunFrames(3);
    }
};

TEST_F(Gate, OpensOnlyForAWinAndThenTakesTheHeroWhoStandsInIt) {
    Game().SetPlayingNormalSceneInfo(At(0, 1, 2));
    EnterAndThaw();
    int skipOffers = 0;
    Hub().OnShowSkipButtonToOpenWinPopupImmediately.Add(&Hub(), [&](bool) { ++skipOffers; });
    PutHeroBeforeGate(6.f);
    Hub().UpdateMatchResult(MatchResult::Lose);
    Hub().CheckWinResult();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Reached(), std::tuple(0, 1, 2));

    Hub().UpdateMatchResult(MatchResult::Win);
    RunFrames(3);
    EXPECT_EQ(skipOffers, 1);
    EXPECT_EQ(Saved().GetCurrentLevelIndex(), 2);
}

TEST_F(Gate, BeckonsOnceTheHeroIsNear) {
    EnterAndThaw();
    Hub().UpdateMatchResult(MatchResult::Win);
    const auto animator = Named("Gate/Open")->GetComponent<engine::Animator>();
    PutHeroBeforeGate(56.f);
    EXPECT_FALSE(animator->IsEnabled());
    PutHeroBeforeGate(54.f);
    EXPECT_TRUE(animator->IsEnabled());
}

TEST_F(Gate, CarriesTheHeroIntoTheNextAreaAndStoresNothing) {
    AuthorStages({"Map_9_Level_1_Area_1"});
    EnterAndThaw();
    Game().SetPlayingNormalSceneInfo(At(9, 1, 0));
    const auto hero = engine::Find<Zorvan3D_BaseHero>();
    hero->SetBonusShield(17);
    const int health = hero->CurrentHealth();
    WinAndLeaveTwice();
    EXPECT_EQ(engine::ActiveSceneName(), "Map_9_Level_1_Area_1");
    EXPECT_EQ(Game().RemainingHeroHP(), health);
    EXPECT_EQ(Game().RemainingShield(), 17);
    EXPECT_EQ(Saved().GetCurrentMapIndex(), 0);
}

TEST_F(Gate, TheLastLevelOfAMapLeadsToTheNextMap) {
    Saved().UpdateForUnlockNewChapterState(true);
    Saved().UpdateLevelIndex(4);
    Game().SetPlayingNormalSceneInfo(At(2, 4, 2));
    EnterAndThaw();
    WinAndLeaveTwice();
    EXPECT_EQ(Reached(), std::tuple(3, 0, 2));
    EXPECT_EQ(Saved().GetCurrentMapIndex(), 3);
    EXPECT_EQ(Saved().GetCurrentLevelIndex(), 0);
    EXPECT_FALSE(Saved().HasUnlockedForNewChapter());
}

TEST_F(Gate, AnEventAdvancesWithoutTouchingTheCampaign) {
    Game().SetPlayingClassicSceneInfo(At(1, 0, 2));
    Game().SetPlayingDefusalBombSceneInfo(At(1, 0, 2));
    for (const GameMode mode : {GameMode::ClassicMode, GameMode::DefusalBombMode}) {
        Game().SetPlayingGameMode(mode);
        EnterAndThaw();
        WinAndLeaveTwice();
        EXPECT_EQ(Reached(), std::tuple(1, 1, 2));
        EXPECT_EQ(Saved().GetCurrentLevelIndex(), 0);
    }
}

TEST_F(Gate, HandsOneTutorialOverToTheNextWhereOnlyTheChestOpensIt) {
    const std::string chestTutorial = Zorvan3D_LoadSceneManager::CHEST_TUTORIAL_SCENE;
    AuthorStages({chestTutorial});
    for (const auto stored = mStore.All(); const auto& [key, value] : stored) mStore.Delete(key);
    EnterAndThaw();
    WinAndLeaveTwice();
    ASSERT_EQ(engine::ActiveSceneName(), chestTutorial);

    WinAndLeaveTwice();
    EXPECT_FALSE(IsOpen());
    engine::Find<Zorvan3D_TepeportGateOfWin>()->Setup(true);
    WinAndLeaveTwice();
    EXPECT_TRUE(Zorvan3D_TutorialManager::Instance->HasCompletedTutorial(TutorialKind::OpenChestInGameplay));
    EXPECT_EQ(Reached(), std::tuple(0, 0, 0));
}

}  // namespace
