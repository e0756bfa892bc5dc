/*
 * Drives an animator through its parameters, speed and switches, and checks which clip events are
 * raised, in what order, and where the arm ends up. The fixture authors its clips first and then
 * spawns a body that carries the animator, a listener and an arm. Tests choose a state, run a few
 * frames of a sixteenth of a second and compare the names heard since the last look. Reactions let
 * a test change the animator from inside an event, where ordering mistakes would show.
 */
#include "engine/animation/animator.h"

#include "engine/base/failure.h"
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// Notes the clip events that it hears, and lets a test act inside one.
class ClipListener : public Component, public ClipEventHandler {
public:
    // Offers the handlers under the names that clips call. A clip that calls a name not listed
    // here fails when it is loaded, as the last test shows.
    void DescribeClipEvents(ClipEvents& events) override {
        ENGINE_CLIP_EVENT(events, Start);
        ENGINE_CLIP_EVENT(events, Shoot);
        ENGINE_CLIP_EVENT(events, End);
    }

    std::vector<std::string> heard;
    std::map<std::string, std::function<void()>> reactions;

private:
    void Start() { Hear("start"); }
    void Shoot(int barrel) { Hear("shoot" + std::to_string(barrel)); }
    void End() { Hear("end"); }

    void Hear(const std::string& event) {
        // Noted before the reaction runs, so an event that stops the animator is still in the
        // list.
        heard.push_back(event);
        // The lookup by contains matters: indexing a missing name would insert an empty function,
        // and calling that throws.
        if (reactions.contains(event)) reactions[event]();
    }
};

ENGINE_REGISTER(ClipListener);

// The first three match the 'when' numbers of the states below; UNUSED is 4, which no state
// answers to.
enum Value { IDLE = 1, ATTACK, ENTRANCE, UNUSED };

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        // Event times are fractions of a pass, not seconds, so the slower set that stretches this
        // clip to 4 seconds raises the event at 0.25 after one second. The move is added to the
        // arm's rest position: at 0.25 the arm stands at (2, 5, 0).
        Author("clips/test_attack.yaml", R"(
length: 1
loop: true
linear: [Arm]
move: {Arm: [0: 0, 1: [8, 0, 0]]}
events: [{at: 0, call: Start}, {at: 0.25, call: Shoot, with: 1}, {at: 0.5, call: Shoot, with: 2}, {at: 1, call: End}]
)");
        Author("clip_sets/test_slow.yaml", "clips: {attack: {extends: test_attack, length: 4}}");
        mBody = Spawn(R"(
ClipListener:
Animator:
  machine:
    states:
      - {name: idle, when: 1, clip: {loop: true, turn: {Arm: [0, 30, 0]}}, fade: 0.25}
      - {name: attack, when: 2, clip: test_attack, fade: 0}
      - {name: entrance, when: 3, finish: true, clip: {length: 0.5, events: [{at: 1, call: End}]}}
      - {name: cheer, trigger: win, next: idle, clip: {length: 0.5}}
children:
  Arm: {position: [0, 5, 0]}
)");
        mAnimator = mBody->GetComponent<Animator>();
        mListener = mBody->GetComponent<ClipListener>();
        mArm = mBody->FindChild("Arm");
    }

    void Choose(Value value) { mAnimator->SetInteger("anim_state", value); }
    // What is heard in that many sixteenths of a second, which add up exactly.
    std::vector<std::string> Hear(int frames) {
        RunFrames(frames, 0.0625f);
        // Hands over what was heard and empties the list, so each call reports only its own
        // frames.
        return std::exchange(mListener->heard, {});
    }

    Ref<SceneObject> mBody;
    Ref<SceneObject> mArm;
    Ref<Animator> mAnimator;
    Ref<ClipListener> mListener;
};

TEST_F(AnimatorTest, EventsFireOnceAPassAndTheSameValueRestartsNothing) {
    Choose(ATTACK);
    EXPECT_THAT(Hear(1), ElementsAre("start"));
    Choose(ATTACK);
    EXPECT_THAT(Hear(14), ElementsAre("shoot1", "shoot2"));
    // Both values are set between two frames, so IDLE is never acted on and the attack plays on:
    // the sixteenth frame ends the pass and begins the next.
    Choose(IDLE);
    Choose(ATTACK);
    EXPECT_THAT(Hear(1), ElementsAre("end", "start"));
    // A value without a state leaves the present one playing, as the next shot shows.
    Choose(UNUSED);
    EXPECT_THAT(Hear(4), ElementsAre("shoot1"));
}

TEST_F(AnimatorTest, ALongFrameRaisesEverythingItJumpsOverInOrder) {
    Choose(ATTACK);
    // 36 times a sixteenth is 2.25 passes in a single frame: two whole passes, then the third up
    // to and including its event at 0.25.
    mAnimator->SetSpeed(36.f);
    EXPECT_THAT(Hear(1),
                ElementsAre("start", "shoot1", "shoot2", "end", "start", "shoot1", "shoot2", "end", "start", "shoot1"));
}

TEST_F(AnimatorTest, AHandlerStopsPlayAtItsOwnEvent) {
    const std::function<void(bool)> switches[] = {[&](bool runs) { mAnimator->SetSpeed(runs ? 12.f : 0.f); },
                                                  [&](bool runs) { mAnimator->SetEnabled(runs); }};
    for (const auto& run : switches) {
        mAnimator->Play("attack");
        // At speed 12 a frame covers 0.75 of a pass, so the first one would also reach shoot2 at
        // 0.5 if the handler did not stop it.
        mAnimator->SetSpeed(12.f);
        mListener->reactions["shoot1"] = [&] { run(false); };
        EXPECT_THAT(Hear(5), ElementsAre("start", "shoot1"));
        // The arm stays at the event's own time, 0.25 * 8 = 2, and not where the whole frame would
        // have carried it.
        EXPECT_EQ(mArm->LocalPosition(), Vector3(2.f, 5.f, 0.f));

        mListener->reactions.clear();
        run(true);
        // Play resumes from 0.25, and 0.75 more reaches exactly 1: the rest of the pass, then the
        // start of the next.
        EXPECT_THAT(Hear(1), ElementsAre("shoot2", "end", "start"));
    }
}

TEST_F(AnimatorTest, AtSpeedZeroStatesChangeAndFadesFinish) {
    mAnimator->SetSpeed(0.f);
    Choose(ATTACK);
    EXPECT_THAT(Hear(20), ElementsAre("start"));

    Choose(IDLE);
    // Two frames are half of the 0.25 second fade, hence 15 of the 30 degrees. The fade keeps its
    // own time while the clip's speed is zero.
    Hear(2);
    EXPECT_TRUE(mAnimator->IsInTransition());
    EXPECT_NEAR(mArm->LocalEulerAngles().y, 15.f, 0.01f);
    Hear(2);
    EXPECT_FALSE(mAnimator->IsInTransition());

    // The next frame must write the pose again even though the clip does not advance, or the arm
    // would stay at 75 degrees.
    mArm->Rotate({0.f, 45.f, 0.f});
    Hear(1);
    EXPECT_NEAR(mArm->LocalEulerAngles().y, 30.f, 0.01f);
}

TEST_F(AnimatorTest, AClipThatIsLeftRaisesNoMore) {
    Choose(ATTACK);
    Hear(3);
    Choose(IDLE);
    EXPECT_THAT(Hear(20), IsEmpty());

    mListener->reactions["end"] = [&] { Choose(IDLE); };
    // One frame now spans 2.5 passes, but the handler's change at the first end must drop
    // everything after it.
    mAnimator->SetSpeed(40.f);
    Choose(ATTACK);
    EXPECT_THAT(Hear(3), ElementsAre("start", "shoot1", "shoot2", "end"));
}

TEST_F(AnimatorTest, AStateThatMustFinishKeepsAChangeWaiting) {
    Choose(ENTRANCE);
    Hear(1);
    Choose(ATTACK);
    // The entrance lasts 0.5 seconds, or eight frames, one already run. The waiting attack starts
    // in the frame after its end.
    EXPECT_THAT(Hear(7), ElementsAre("end"));
    EXPECT_THAT(Hear(1), ElementsAre("start"));
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndThenTheNext) {
    mAnimator->SetTrigger("win");
    Hear(8);
    EXPECT_EQ(mAnimator->StateName(), "cheer");
    Hear(1);
    EXPECT_EQ(mAnimator->StateName(), "idle");
}

TEST_F(AnimatorTest, DisablingKeepsParametersButDeactivatingStartsAfresh) {
    mAnimator->SetEnabled(false);
    Choose(ATTACK);
    EXPECT_THAT(Hear(4), IsEmpty());
    mAnimator->SetEnabled(true);
    // The value was set while the animator was off, and starts the attack once it is on again.
    EXPECT_THAT(Hear(1), ElementsAre("start"));

    mListener->reactions["shoot1"] = [&] { mBody->SetActive(false); };
    mAnimator->SetSpeed(16.f);
    // A frame at speed 16 is one full pass, so shoot2, end and start are lost because the handler
    // deactivates the body at shoot1.
    EXPECT_THAT(Hear(1), ElementsAre("shoot1"));
    mBody->SetActive(true);
    EXPECT_EQ(mArm->LocalPosition(), Vector3(0.f, 5.f, 0.f));
    // Had the attack value survived, start would be heard here.
    EXPECT_THAT(Hear(4), IsEmpty());
}

TEST_F(AnimatorTest, OverridesKeepTheStateAndRepeatNoEvent) {
    Choose(ATTACK);
    Hear(4);
    // Swapped at 0.25 of the pass. The place in the pass is kept and shoot1 is not repeated;
    // shoot2 is a quarter of 4 seconds away, which is sixteen frames.
    mAnimator->SetOverrides(mContent->LoadAsset<ClipOverrides>("test_slow"));
    EXPECT_EQ(mAnimator->ClipLength(), 4.f);
    EXPECT_THAT(Hear(15), IsEmpty());
    EXPECT_THAT(Hear(1), ElementsAre("shoot2"));

    mAnimator->ReplaceClip("attack", mContent->LoadAsset<AnimationClip>("test_attack"));
    EXPECT_THAT(Hear(8), ElementsAre("end", "start"));
}

TEST_F(AnimatorTest, OnlyRealTimePlaysOnWhileTheGameIsPaused) {
    Time::SetScale(0.f);
    Choose(ATTACK);
    // Start is raised at time 0 even with the game's clock stopped, but nothing after it.
    EXPECT_THAT(Hear(8), ElementsAre("start"));
    mAnimator->SetRealTime(true);
    EXPECT_THAT(Hear(4), ElementsAre("shoot1"));
}

// The idle clip keys the arm once for all of it, so every frame shows the same value.
TEST_F(AnimatorTest, AnUnchangingKeyStillUndoesWhatCodeDidToTheBone) {
    Choose(IDLE);
    Hear(8);
    const Quaternion held = mArm->LocalRotation();
    EXPECT_LT(Angle(held, FromEuler(0.f, 30.f, 0.f)), 0.01f);
    mArm->SetLocalEulerAngles({0.f, 90.f, 45.f});
    Hear(1);
    EXPECT_EQ(mArm->LocalRotation(), held);
}

TEST_F(AnimatorTest, ACopyMadeInMidStrideKnowsTheRestPose) {
    Choose(ATTACK);
    Hear(8);
    const Ref<SceneObject> copy = Instantiate(mBody);
    Hear(1);
    // The original's arm is at x = 4 when copied. If the copy took that for its rest pose, it
    // would stand there now, as its idle clip only turns the arm.
    EXPECT_EQ(copy->FindChild("Arm")->LocalPosition(), Vector3(0.f, 5.f, 0.f));
}

TEST_F(AnimatorTest, WhatWouldFailSilentlyIsAContentError) {
    // Each clip is paired with part of the message it must give. Shoot is refused without 'with'
    // because its handler takes a number.
    const std::pair<std::string, std::string> cases[] = {
        {"events: [{at: 0, call: Reload}]", "handles Reload()"},
        {"events: [{at: 0, call: Shoot}]", "handles Shoot()"},
        {"events: [{at: 1, call: End}, {at: 0, call: Start}]", "in the order of their times"},
        {"turn: {Tail: 0}", "has no 'Tail'"},
        {"alpha: {.: 0}", "has no '.'"},
        {"move: {.: [0.5: 0, 0.2: 1]}", "must rise"},
    };
    for (const auto& [clip, complaint] : cases) {
        Restart();
        const std::string yaml = "{ClipListener: {}, Animator: {machine: {states: [{name: a, clip: {" + clip + "}}]}}}";
        EXPECT_THAT([&] { Spawn(yaml); }, ThrowsMessage<Failure>(HasSubstr(complaint)));
    }
}

}  // namespace
