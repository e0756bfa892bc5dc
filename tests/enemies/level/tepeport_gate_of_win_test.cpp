#include "enemies/level/tepeport_gate_of_win.h"

#include "core/flow/load_scene_manager.h"
#include "core/flow/tutorial_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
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
    Hub().CheckWinResult();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Reached(), std::tuple(0, 1, 2));

    Hub().UpdateMatchResult(MatchResult::Win);
    RunFrames(3);
    EXPECT_EQ(skipOffers, 1);
    EXPECT_EQ(Saved().GetCurrentLevelIndex(), 2);
}

// The boss falls to a shot in flight after the hero's defeat has been shown: the level stays lost.
TEST_F(Gate, StaysShutForAWinThatComesAfterADefeat) {
    Game().SetPlayingNormalSceneInfo(At(0, 1, 2));
    EnterAndThaw();
    PutHeroBeforeGate(6.f);
    Hub().UpdateMatchResult(MatchResult::Lose);
    Hub().UpdateMatchResult(MatchResult::Win);
    RunFrames(3);
    Hub().CheckWinResult();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Reached(), std::tuple(0, 1, 2));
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

// As long and as wide as the areas of the campaign, so that the camera stands as far back from the gate as it does
// there.
constexpr std::string_view FULL_SIZE_YARD = R"(
  +#####G#####+
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #...........#
  #.....H.....#
  #...........#
  +###########+
)";

// A hero led up to the open gate a little at a time, along a line straight at it. Distances are in front of the gate.
class GateApproach : public Gate {
protected:
    // What the open gate shows while it beckons.
    struct Sight {
        float swirl = 0.f;        // the farthest from its middle that the swirl's arms clearly reach, world units
        float arrowsReach = 0.f;  // the farthest from the gate that either arrow covers at any time
    };
    struct Walk {
        Sight sight;
        std::optional<float> taken;              // where the gate took him
        std::optional<float> drawnInTheSwirl;    // where the camera drew his head within the swirl, and he was left
        std::optional<float> headOverTheArrows;  // where the camera first drew his head over the far arrow's middle
    };

    void SetUp() override { AuthorStages({"Yard"}, FULL_SIZE_YARD); }

    // Unwon, the gate stays shut and the walk goes on up to the pillars.
    Walk WalkIn(float side, bool isWon = true) {
        constexpr float START = 50.f;
        constexpr float STEP = 0.5f;
        constexpr float FACE_OF_THE_PILLARS = 9.f;  // the nearest that a hero in the opening's width can come
        Game().SetPlayingNormalSceneInfo(At(0, 1, 2));
        EnterAndThaw("Yard");
        mGate = Named("Gate");
        mHero = engine::Find<Zorvan3D_BaseHero>();
        StandAt(side, START);
        if (isWon) Hub().UpdateMatchResult(MatchResult::Win);
        Walk walk{.sight = Watch()};
        for (float before = START; before > FACE_OF_THE_PILLARS && !walk.taken; before -= STEP) {
            StandAt(side, before);
            if (Reached() != std::tuple(0, 1, 2)) {
                walk.taken = before;
            } else if (!walk.drawnInTheSwirl && IsHeadDrawnWithin(walk.sight.swirl)) {
                walk.drawnInTheSwirl = before;
            }
            if (!walk.headOverTheArrows && IsHeadDrawnBeyond(FarArrowsMiddle())) walk.headOverTheArrows = before;
        }
        return walk;
    }

private:
    void StandAt(float side, float before) {
        mHero->Object().SetPosition(mGate->ToWorldPoint({side, 0.f, -before}));
        RunFrames(2);
    }

    Sight Watch() {
        constexpr float SECONDS = 1.5f;       // more than a particle's life and two rounds of the beckoning
        constexpr float CLEARLY_SEEN = 0.5f;  // of a particle's full opacity
        constexpr float ARMS_REACH = 0.78f;   // of the half-width of the swirl's picture
        const auto swirl = Named("Gate/Open/Swirl");
        const auto system = swirl->GetComponent<engine::ParticleSystem>();
        Sight sight;
        for (float time = 0.f; time < SECONDS; time += FRAME) {
            RunFrames();
            for (const engine::Particle& particle : system->Particles()) {
                if (particle.color.a < CLEARLY_SEEN) continue;
                const engine::Vector3 place =
                    system->IsLocal() ? swirl->ToWorldPoint(particle.position) : particle.position;
                const float arms = particle.size * swirl->WorldScale().x * 0.5f * ARMS_REACH;
                sight.swirl = std::max(sight.swirl, engine::Distance(place, swirl->Position()) + arms);
            }
            for (const std::string_view arrow : {"Near", "Far"}) {
                sight.arrowsReach = std::max(sight.arrowsReach, Floor(arrow).second);
            }
        }
        return sight;
    }

    // From its nearest edge to its farthest.
    std::pair<float, float> Floor(std::string_view arrow) {
        const engine::Bounds bounds =
            Named("Gate/Open/Arrows/" + std::string(arrow))->GetComponent<engine::ModelRenderer>()->WorldBounds();
        const auto before = [&](engine::Vector3 point) { return -mGate->ToLocalPoint(point).z; };
        return std::minmax({before(bounds.min), before(bounds.max)});
    }

    engine::Vector3 HeadTop() {
        float height = 0.f;
        for (const auto& part : mHero->Object().GetComponentsInChildren<engine::ModelRenderer>()) {
            height = std::max(height, part->WorldBounds().max.y);
        }
        return engine::WithY(mHero->Object().Position(), height);
    }

    static engine::Vector2 OnScreen(engine::Vector3 point) {
        return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(point));
    }

    // The top of his head, as the camera draws it, within that reach of the swirl's middle.
    bool IsHeadDrawnWithin(float reach) {
        const auto lens = engine::Camera::Main();
        const engine::Vector3 middle = Named("Gate/Open/Swirl")->Position();
        const float rim = engine::Distance(OnScreen(middle + lens->Object().Up() * reach), OnScreen(middle));
        return engine::Distance(OnScreen(HeadTop()), OnScreen(middle)) < rim;
    }

    engine::Vector3 FarArrowsMiddle() {
        return Named("Gate/Open/Arrows/Far")->GetComponent<engine::ModelRenderer>()->WorldBounds().Center();
    }

    // Whether the top of his head is drawn higher up the screen than that point of the floor, and so hides it.
    bool IsHeadDrawnBeyond(engine::Vector3 floor) { return OnScreen(HeadTop()).y > OnScreen(floor).y; }

    engine::Ref<engine::SceneObject> mGate;
    engine::Ref<Zorvan3D_BaseHero> mHero;
};

// Wherever either arrow is drawn as it beckons, the hero is taken: a player lets go on the one he reaches first. Off
// the middle too, and beside the arrows, where a thumb that drags a little to one side brings him.
TEST_F(GateApproach, TakesTheHeroOnEitherArrowOrDrawnInTheSwirl) {
    for (const float side : {0.f, 6.f, -6.f, 9.f}) {
        SCOPED_TRACE(side);
        const Walk walk = WalkIn(side);
        ASSERT_TRUE(walk.taken);
        EXPECT_GE(*walk.taken, walk.sight.arrowsReach);
        EXPECT_EQ(walk.drawnInTheSwirl, std::nullopt);
    }
}

// A thumb that drags well to one side brings the hero up against the wall at a pillar's foot, where the camera draws
// him over the pillar: he is taken there, and not once he stands clear beside the gate.
TEST_F(GateApproach, TakesTheHeroAtAPillarsFootButNotBesideTheGate) {
    for (const float side : {19.f, -19.f}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(WalkIn(side).taken);
    }
    EXPECT_FALSE(WalkIn(24.f).taken);
}

// A hero who lets go with his body drawn over the portal's lower corner stands well out from the gate, since the
// camera looks down on it from the near side: he is taken there, a stride beyond the far arrow.
TEST_F(GateApproach, TakesTheHeroWhoseBodyIsDrawnOverThePortal) {
    constexpr float DRAWN_OVER_THE_PORTAL = 31.f;  // before the gate, with his head at a post's foot
    for (const float side : {0.f, 11.f, -11.f}) {
        SCOPED_TRACE(side);
        const Walk walk = WalkIn(side);
        ASSERT_TRUE(walk.taken);
        EXPECT_GE(*walk.taken, DRAWN_OVER_THE_PORTAL);
    }
}

// The camera looks down from the near side, so a hero drawn with his head over the far arrow stands a good way out
// from it, and a player who let go there believes him on the arrows: he is taken by then, straight on or off the
// middle.
TEST_F(GateApproach, TakesTheHeroWhoseHeadIsDrawnOverTheArrows) {
    for (const float side : {0.f, 6.f, -6.f}) {
        SCOPED_TRACE(side);
        const std::optional<float> headOverTheArrows = WalkIn(side, false).headOverTheArrows;
        ASSERT_TRUE(headOverTheArrows);
        const Walk walk = WalkIn(side);
        ASSERT_TRUE(walk.taken);
        EXPECT_GE(*walk.taken, *headOverTheArrows);
    }
}

}  // namespace
