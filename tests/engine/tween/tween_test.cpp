/*
 * Starts tweens on a box, runs the world in quarter seconds and compares the box with values
 * worked out by hand. Most moves are linear, so that a quarter of the time is a quarter of the
 * way. Completion callbacks push numbers into a list, which shows both whether they were called
 * and in what order.
 */
#include "engine/tween/transform_tweens.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
protected:
    // Exact in binary, so that sums of frames are too.
    void RunQuarters(int count) { RunFrames(count * 4, 0.0625f); }
    Tween MoveTo(float x, float seconds = 1.f) {
        return TweenLocalPosition(mBox, Axis::X, x, seconds).Ease(Easing::Linear);
    }
    float X() const { return mBox->LocalPosition().x; }
    // The owner decides whether the number is ever noted: once it is destroyed, the callback is
    // not called.
    Callback<> Note(int number, Ref<SceneObject> owner = nullptr) {
        return {owner ? owner : mBox, [=, this] { mNotes.push_back(number); }};
    }

    Ref<SceneObject> mBox = NewObject("Box");
    std::vector<int> mNotes;
};

TEST_F(TweenTest, EasesOutFromTheValueFoundWhenTheDelayEnds) {
    const Tween tween = TweenScale(mBox, 6.f, 1.f).Delay(0.5f).OnComplete(Note(1));
    RunQuarters(1);
    mBox->SetLocalScale(ONE * 2.f);
    // One second has passed, half of it delay, so the tween is halfway in time. It starts from the
    // 2 set during the delay, and the default easing is at 0.75 there: 2 + 4 * 0.75 = 5.
    RunQuarters(3);
    EXPECT_FLOAT_EQ(mBox->LocalScale().y, 5.f);
    EXPECT_TRUE(tween.IsRunning());
    RunQuarters(2);
    EXPECT_EQ(mBox->LocalScale(), ONE * 6.f);
    EXPECT_FALSE(tween.IsRunning());
    // Completing a finished tween does nothing; a second 1 in the notes would show otherwise.
    tween.Complete();
    EXPECT_THAT(mNotes, ElementsAre(1));
}

TEST_F(TweenTest, RunsOnAnInactiveTargetAndTheNewestWins) {
    mBox->SetActive(false);
    MoveTo(100.f);
    MoveTo(-8.f);
    RunQuarters(4);
    EXPECT_EQ(X(), -8.f);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsFrozen) {
    Time::SetScale(0.f);
    MoveTo(8.f);
    TweenScale(mBox, 3.f, 0.5f).RealTime();
    RunQuarters(2);
    EXPECT_EQ(X(), 0.f);
    EXPECT_EQ(mBox->LocalScale(), ONE * 3.f);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrItsCallbacksOwner) {
    const Ref<SceneObject> doomed = NewObject("Doomed");
    const Tween ofDoomed = TweenScale(doomed, 2.f, 1.f).OnComplete(Note(1));
    // It moves the living box, but its callback belongs to the doomed object, and that is enough
    // to end it. The box stays at the 2 it reached in the first quarter.
    const Tween forDoomed = MoveTo(8.f).OnComplete(Note(2, doomed));
    RunQuarters(1);
    doomed->Destroy();
    // A frame of no length lets the destruction take effect without moving a tween.
    RunFrames(1, 0.f);
    EXPECT_FALSE(ofDoomed.IsRunning() || forDoomed.IsRunning());
    ofDoomed.Complete();
    RunQuarters(4);
    EXPECT_EQ(X(), 2.f);
    EXPECT_THAT(mNotes, ElementsAre());
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    const Tween restarting = MoveTo(8.f).Loops(ENDLESS);
    // 5.25 rounds: the sixth is a quarter done, at 2. An endless tween has no end to jump to, so
    // Complete stops it there and leaves its callback out.
    RunQuarters(21);
    EXPECT_EQ(X(), 2.f);
    restarting.OnComplete(Note(1)).Complete();
    EXPECT_FALSE(restarting.IsRunning());
    EXPECT_EQ(X(), 2.f);

    MoveTo(10.f).Loops(2, LoopKind::Yoyo).OnComplete(Note(2));
    // From 2 to 10 in the first second, then a quarter of the way back: 10 - 8 / 4 = 8.
    RunQuarters(5);
    EXPECT_EQ(X(), 8.f);
    RunQuarters(3);
    EXPECT_EQ(X(), 2.f);
    EXPECT_THAT(mNotes, ElementsAre(2));
}

TEST_F(TweenTest, CompletingATargetIsReentrantAndSparesWhatCallbacksStart) {
    const Ref<SceneObject> other = NewObject("Other");
    const Tween ofOther = TweenScale(other, 2.f, 1.f);
    Tween started;
    // The callback of the first tween completes the same target again while the outer call is
    // still at work. The inner call finishes the scale, which notes 2 between 1 and 3, and the
    // outer one must not finish it twice. The move to 0 starts during the call and is left
    // running.
    MoveTo(8.f).Delay(5.f).OnComplete(mBox, [&] {
        mNotes.push_back(1);
        CompleteTweens(mBox);
        mNotes.push_back(3);
        started = MoveTo(0.f).OnComplete(Note(4));
    });
    TweenScale(*mBox, 2.f, 1.f).OnComplete(Note(2));
    CompleteTweens(mBox);
    EXPECT_EQ(X(), 8.f);
    EXPECT_TRUE(started.IsRunning() && ofOther.IsRunning());

    // Killing neither jumps to the end nor calls back, so X stays at 8 and no 4 is noted.
    KillTweens(mBox);
    RunQuarters(4);
    EXPECT_EQ(X(), 8.f);
    EXPECT_THAT(mNotes, ElementsAre(1, 2, 3));
}

// A lean that goes on into an endless swing, cancelled before the lean is over: the card must come to rest.
TEST_F(TweenTest, CompletingATargetStopsTheEndlessLoopsThatItsCallbacksStart) {
    Tween swing;
    Tween other;
    MoveTo(2.f, 0.1f).OnComplete(mBox, [&] {
        swing = MoveTo(-2.f).Loops(ENDLESS, LoopKind::Yoyo);
        other = MoveTo(5.f);
    });
    RunFrames(1, 0.05f);
    CompleteTweens(mBox);
    EXPECT_FALSE(swing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(TweenTest, ACallbackMayStartManyTweensAndDestroyItsTarget) {
    MoveTo(1.f, 0.f).OnComplete(mBox, [this] {
        // None of the hundred may note its 1: they belong to the box, which is destroyed in the
        // same callback.
        for (int count = 0; count < 100; ++count) MoveTo(2.f, 0.f).OnComplete(Note(1));
        mBox->Destroy();
    });
    RunFrames(2);
    EXPECT_FALSE(mBox);
    EXPECT_THAT(mNotes, ElementsAre());
}

TEST_F(TweenTest, WholeNumbersAreRoundedAndEndExactly) {
    // Near two thousand million a float only holds multiples of 128, so these steps of one would
    // be lost in it. Halfway in time the easing is at 0.75, and 4 * 0.75 = 3 gives 2'000'000'004.
    int coins = 2'000'000'001;
    TweenValue(
        mBox, [&] { return coins; }, [&](int value) { coins = value; }, 2'000'000'005, 1.f);
    RunQuarters(2);
    EXPECT_EQ(coins, 2'000'000'004);
    RunQuarters(2);
    EXPECT_EQ(coins, 2'000'000'005);
}

TEST_F(TweenTest, RotationTakesTheShortWayAndASpinTheWholeWay) {
    mBox->SetEulerAngles({0.f, 20.f, 0.f});
    const Tween turn = TweenRotation(mBox, {0.f, 300.f, 0.f}, 1.f).Ease(Easing::Linear);
    // From 20 to 300 the short way is 80 degrees down through 0; half of it ends at -20, which
    // reads as 340.
    RunQuarters(2);
    EXPECT_NEAR(mBox->EulerAngles().y, 340.f, 0.01f);
    turn.Complete();
    TweenSpin(mBox, {0.f, -1080.f, 0.f}, 1.f).Ease(Easing::Linear);
    // A quarter of -1080 is -270, and 300 - 270 = 30. Taken as a target angle, three whole turns
    // would not move the box at all.
    RunQuarters(1);
    EXPECT_NEAR(mBox->EulerAngles().y, 30.f, 0.01f);
}

TEST_F(TweenTest, APathIsTravelledEvenlyAndACurveSwingsWide) {
    const std::vector<Vector3> points{{30.f, 0.f, 0.f}, {30.f, 0.f, 10.f}};
    TweenPath(mBox, points, 1.f).Ease(Easing::Linear);
    // The path starts at the box and is 30 + 10 = 40 long, so half the time brings it 20 along the
    // first leg. Equal time for each leg would put it at the corner, at 30.
    RunQuarters(2);
    EXPECT_TRUE(Approximately(mBox->Position(), {20.f, 0.f, 0.f}));
    KillTweens(mBox);

    mBox->SetPosition(ZERO);
    TweenPath(mBox, points, 1.f, PathKind::Curved).Ease(Easing::Linear);
    RunQuarters(2);
    EXPECT_LT(mBox->Position().z, -0.3f);
    RunQuarters(2);
    EXPECT_EQ(mBox->Position(), points.back());
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    mBox->SetLocalPosition({5.f, 6.f, 7.f});
    const Tween shake = TweenShake(mBox, 1.f, {2.f, 0.f, 0.f}, 16);
    float farthest = 0.f;
    while (shake.IsRunning()) {
        RunFrames();
        farthest = std::max(farthest, Distance(mBox->LocalPosition(), {5.f, 6.f, 7.f}));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.8f), testing::Le(2.f)));
    EXPECT_EQ(mBox->LocalPosition(), Vector3(5.f, 6.f, 7.f));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderOnItsOwnClock) {
    Time::SetScale(0.f);
    // The move takes second 0 to 1 with the scale beside it, the interval lasts to 1.5, then come
    // the callback and the move back, to 2.5. After 0.5 seconds X is 4; after 1.25 only the 1 is
    // noted; after 1.75 the way back is a quarter done, at 8 - 2 = 6.
    Sequence(mBox)
        .Append(MoveTo(8.f).OnComplete(Note(1)))
        .Join(TweenScale(mBox, 2.f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note(2))
        .Append(MoveTo(0.f))
        .RealTime()
        .OnComplete(Note(3));
    RunQuarters(2);
    EXPECT_EQ(X(), 4.f);
    EXPECT_EQ(mBox->LocalScale(), ONE * 2.f);
    RunQuarters(3);
    EXPECT_THAT(mNotes, ElementsAre(1));
    RunQuarters(2);
    EXPECT_EQ(X(), 6.f);
    CompleteTweens(mBox);
    EXPECT_EQ(X(), 0.f);
    EXPECT_THAT(mNotes, ElementsAre(1, 2, 3));
}

TEST_F(TweenTest, ASequenceLoopsWithItsCallbacks) {
    const Tween restarting = Sequence(mBox).AppendCallback(Note(1)).Append(MoveTo(8.f)).AppendCallback(Note(2));
    restarting.Loops(ENDLESS);
    RunQuarters(9);
    EXPECT_EQ(X(), 2.f);
    EXPECT_THAT(mNotes, ElementsAre(1, 2, 1, 2, 1));
    restarting.Kill();

    Sequence(mBox).Append(MoveTo(10.f)).Append(MoveTo(50.f)).Loops(2, LoopKind::Yoyo);
    // A lap goes from 2 to 10 to 50 in two seconds. After 3.25 the way back has spent one second
    // from 50 to 10 and a quarter from 10 towards 2: 10 - 8 / 4 = 8.
    RunQuarters(13);
    EXPECT_EQ(X(), 8.f);
    RunQuarters(3);
    EXPECT_EQ(X(), 2.f);
}

TEST_F(TweenTest, ASequenceCompletesWhenEmptyOrBereftButNotOnceKilledFromInside) {
    const Ref<SceneObject> doomed = NewObject("Doomed");
    Sequence(mBox).OnComplete(Note(1));
    // The lost step drops out without its callback, and the sequence, with nothing left to play,
    // still completes.
    Sequence(mBox).Append(TweenScale(doomed, 2.f, 1.f).OnComplete(Note(-1))).OnComplete(Note(2));
    const Sequence killed(mBox);
    killed.AppendCallback(mBox, [&] { killed.Kill(); }).AppendCallback(Note(-2)).OnComplete(Note(-3));
    doomed->Destroy();
    RunQuarters(4);
    EXPECT_THAT(mNotes, ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
