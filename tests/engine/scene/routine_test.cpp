/*
 * Runs coroutines on components in a simulated world and checks when each step happens, through
 * words pushed to a journal or a counter. A routine runs up to its first wait as soon as it is
 * started, and goes on from there as the test runs frames. The expected numbers rest on a default
 * frame of 0.02 seconds.
 */
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

class Actor : public Component {
public:
    Routine Say(Journal* journal, std::string word, float delay) {
        co_await Seconds(delay);
        journal->push_back(word);
    }

    // The wait stands in the loop's increment, so the first count comes at the start and not a
    // frame later.
    Routine Count(int* count) {
        for (;; co_await NextFrame()) ++*count;
    }

    // The function is taken by value and so lives in the coroutine across its waits; what it
    // captures by reference must still outlive them.
    Routine Do(std::function<void()> act, Journal* journal) {
        co_await NextFrame();
        act();
        journal->push_back("same step");
        co_await NextFrame();
        journal->push_back("next step");
    }
};

Routine WaitEachWay(Journal* journal, const bool* flag) {
    journal->push_back("started");
    co_await RealSeconds(0.1f);
    journal->push_back("real");
    co_await Until([&] { return *flag; });
    journal->push_back("until");
    co_await Seconds(0.1f);
    journal->push_back("game");
}

Routine SayTwice(Ref<Actor> actor, Journal* journal) {
    co_await actor->Say(journal, "one", 0.f);
    co_await actor->Say(journal, "two", 0.f);
    journal->push_back("done");
}

class RoutineTest : public WorldTest {
protected:
    Ref<Actor> mActor = Add<Actor>("Actor");
    Journal mJournal;
};

TEST_F(RoutineTest, WaitsLastAtLeastAFrameAndEndInStartOrder) {
    mActor->StartRoutine(mActor->Say(&mJournal, "second", 1.f));
    mActor->StartRoutine(mActor->Say(&mJournal, "third", 0.99f));
    // Started within frame 1, it may not end there even with no delay, so "first" comes in frame
    // 2. The others take 1 / 0.02 = 50 and 0.99 / 0.02 = 49.5 frames: both end in frame 50, where
    // start order decides and not the shorter delay.
    mActor->CallAfter(0.f, [&] { mActor->StartRoutine(mActor->Say(&mJournal, "first", 0.f)); });
    RunFrames();
    EXPECT_THAT(mJournal, IsEmpty());
    RunFrames(48);
    EXPECT_THAT(mJournal, ElementsAre("first"));
    RunFrames();
    EXPECT_THAT(mJournal, ElementsAre("first", "second", "third"));
}

TEST_F(RoutineTest, OnlyGameTimeStandsStillInAPause) {
    bool flag = false;
    Time::SetScale(0.f);
    mActor->StartRoutine(WaitEachWay(&mJournal, &flag));
    RunSeconds(1.f);
    EXPECT_THAT(mJournal, ElementsAre("started", "real"));
    flag = true;
    RunSeconds(1.f);
    EXPECT_EQ(mJournal.back(), "until");
    Time::SetScale(0.5f);
    // At half speed a frame brings 0.01 seconds of game time, so the wait of 0.1 ends in the tenth
    // frame.
    RunFrames(9);
    EXPECT_EQ(mJournal.back(), "until");
    RunFrames();
    EXPECT_EQ(mJournal.back(), "game");
}

TEST_F(RoutineTest, OneThatEndsItsOwnOwnerFinishesItsStepAndNoMore) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& actor) { actor.Object().Destroy(); },
        [](Actor& actor) { actor.DestroyComponent(); },
        [](Actor& actor) { actor.StopAllRoutines(); },
        [](Actor& actor) {
            // Off and on again within one step must not bring the routine back.
            actor.Object().SetActive(false);
            actor.Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        mJournal.clear();
        const Ref<Actor> actor = Add<Actor>();
        const RoutineHandle handle = actor->StartRoutine(actor->Do([&] { end(*actor); }, &mJournal));
        RunFrames(3);
        EXPECT_THAT(mJournal, ElementsAre("same step"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, ItBelongsToItsStarterAndDiesWithTheComponentItIsAMemberOf) {
    int count = 0;
    const Ref<Actor> weapon = Add<Actor>("Weapon");
    // Counts 1 at once and goes on although both components are then switched off. The start on
    // the inactive weapon adds nothing, so two frames make 3. Destroy leaves the routine one more
    // frame, hence 4.
    mActor->StartRoutine(weapon->Count(&count));
    mActor->SetEnabled(false);
    weapon->Object().SetActive(false);
    weapon->StartRoutine(weapon->Count(&count));
    RunFrames(2);
    EXPECT_EQ(count, 3);
    weapon->Object().Destroy();
    RunFrames(5);
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, AnAwaitedRoutineIsAPartOfItsCaller) {
    mActor->StartRoutine(SayTwice(mActor, &mJournal));
    RunFrames(2);
    EXPECT_THAT(std::exchange(mJournal, {}), ElementsAre("one", "two", "done"));

    const Ref<Actor> other = Add<Actor>();
    mActor->StartRoutine(SayTwice(other, &mJournal));
    other->Object().Destroy();
    RunFrames(3);
    EXPECT_THAT(mJournal, ElementsAre("one"));
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsBeatUntilStopped) {
    int calls = 0;
    const RoutineHandle handle = mActor->CallRepeatedly(0.5f, 0.05f, [&] { ++calls; });
    // Calls fall due at 0.5, 0.55 and so on to 1.5, which makes 21. Frames of 0.02 don't divide
    // 0.05, so waits rounded up to whole frames would fall behind.
    RunSeconds(1.52f);
    EXPECT_EQ(calls, 21);
    handle.Stop();
    RunSeconds(1.f);
    EXPECT_EQ(calls, 21);
}

TEST_F(RoutineTest, AFailureInsideOneNamesItsOwner) {
    mActor->StartRoutine(SayTwice(mActor, &mJournal));
    mActor->StartRoutine(mActor->Do([] { Fail("no ammunition"); }, &mJournal));
    EXPECT_THAT([&] { RunFrames(); }, testing::ThrowsMessage<Failure>("Actor (Actor): no ammunition"));
}

}  // namespace
