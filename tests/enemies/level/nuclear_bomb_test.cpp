/*
 * Plants a bomb near the hero and lets match time run, to check how its four stages are defused,
 * when that wins the match and whom the blast kills. Plant spawns the prop with a chosen timer and
 * has to come before Clock, which reads a stage's display from it. The tests steer by elapsed
 * seconds, so their figures hang together: a stage takes a little over 4 s, and the four of them
 * about 17.
 */
#include "enemies/level/nuclear_bomb.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "match/effects/navigator_symbols.h"
#include "support/enemy_test.h"

namespace {

using namespace Zorvan3D;

class Bomb : public EnemyTest {
protected:
    // The hero is within its reach.
    void Plant(float seconds) {
        // Doubled braces come out of Format as single ones; the lone pair takes the seconds.
        mBomb = Spawn(engine::Format(
            "{{extends: props/bomb, position: [0, 0, -30], children: {{Device: {{_durationsOverTime: {}}}}}}}",
            seconds));
    }
    std::string Clock(int stage) const {
        return mBomb->FindChild(engine::Format("Device/Display/Clock{}", stage))
            ->GetComponent<engine::Text>()
            ->GetText();
    }

    engine::Ref<engine::SceneObject> mBomb;
};

TEST_F(Bomb, LeavingLosesOnlyTheStageInHandAndTheFourthWins) {
    Plant(30.f);
    RunSeconds(8.f);
    // With the bomb at z -30, this takes the hero from 30 away to 36, out of reach. After 8 s
    // stage one is done and stage two is broken off.
    mHero->Object().SetPosition({0.f, 0.f, 6.f});
    RunFrames(3);
    EXPECT_NE(Clock(1), "-");
    EXPECT_EQ(Clock(2), "-");

    mHero->Object().SetPosition(engine::ZERO);
    RunSeconds(12.4f);
    EXPECT_FALSE(mHub->IsBombDefusedSuccessfully());
    RunSeconds(0.5f);
    EXPECT_TRUE(mHub->IsBombDefusedSuccessfully());
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
    // About 21 s have gone by, so 12 more run past the 30 s of the timer.
    EXPECT_FALSE(IsHeroHurtWithin(12.f));
}

TEST_F(Bomb, FirstStageCallsTheGuardsWhoMustDieBeforeTheWin) {
    const Enemy guard = Place("knife", -50.f, 125.f);
    Plant(30.f);
    RunSeconds(4.f);
    EXPECT_NE(guard->CurrentState(), State::Running);
    EXPECT_TRUE(Within(1.5f, [&] { return guard->CurrentState() == State::Running; }));
    EXPECT_TRUE(Within(14.f, [&] { return mHub->IsBombDefusedSuccessfully(); }));
    // The guard was called but not killed, so the defusal alone does not win.
    EXPECT_NE(mHub->MatchResult(), MatchResult::Win);
}

TEST_F(Bomb, CannotBeDefusedOnceTimeIsOutAndKillsEveryoneInPlay) {
    const Enemy guard = Place("knife", -50.f, 125.f);
    mRegistry->InitEnemy(EnemyKind::Knife_Enemy, 1);
    // The timer ends before the fourth stage does. The hero still lives 0.8 s after that and is
    // dead by 1.2 s.
    Plant(16.5f);
    RunSeconds(17.3f);
    EXPECT_FALSE(mHero->IsDeath());
    EXPECT_FALSE(mHub->IsBombDefusedSuccessfully());
    RunSeconds(0.4f);
    EXPECT_TRUE(mHero->IsDeath());
    EXPECT_FALSE(guard->IsInPlay());
    EXPECT_EQ(mRegistry->AmountRemainingEnemiesAlive(), 0);
}

// A defused bomb needs finding no more, wherever the camera goes.
TEST_F(Bomb, ItsMarkerGoesForGoodOnceDefused) {
    const auto isMarked = [] {
        const auto marker =
            engine::Find<Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView>(engine::Inactive::Include);
        // False both when no marker exists and when it is switched off.
        return marker && marker->Object().IsActive();
    };
    engine::Camera::Main()->Object().SetActive(false);  // the match's own, which follows the hero
    const auto camera = Spawn("{position: [0, 150, -100], rotation: [55, 0, 0], Camera: {main: true}}");
    const auto look = [&](bool isAway) {
        camera->SetPosition({isAway ? 600.f : 0.f, 150.f, -100.f});
        RunFrames(2);
    };
    Plant(30.f);
    look(true);
    EXPECT_TRUE(isMarked());
    look(false);
    EXPECT_FALSE(isMarked());
    ASSERT_TRUE(Within(25.f, [this] { return mHub->IsBombDefusedSuccessfully(); }));
    look(true);
    EXPECT_FALSE(isMarked());
    RunSeconds(3.f);
    EXPECT_FALSE(isMarked());
}

}  // namespace
