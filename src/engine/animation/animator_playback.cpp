#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Only an absurd speed gets here; it must not hang the frame.
constexpr float MOST_PASSES_IN_A_FRAME = 100.f;

}  // namespace

void Animator::Tick() {
    if (!mHadFirstFrame) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    ChooseState();
    mFadeLeft -= std::min(seconds, mFadeLeft);
    Advance(seconds);
    if (mState) ShowPose();
}

void Animator::Reset() {
    mValue = mObeyedValue = 0;
    mTriggered = mState = nullptr;
    mProgress = mFadeLeft = 0.f;
}

// Where the parameters, or the end of the clip, lead; null when play stays in this state.
const Animator::State* Animator::DueState() const {
    const bool hasEnded = mProgress >= 1.f && mNextEvent == mClip->Events().size();
    if (mState->finish && !hasEnded) return nullptr;
    if (mTriggered) return mTriggered;
    const State* chosen = mValue == mObeyedValue ? nullptr : machine->ForValue(mValue);
    if (chosen && chosen != mState) return chosen;
    return hasEnded && !mState->next.empty() ? machine->Named(mState->next) : nullptr;
}

void Animator::ChooseState() {
    if (!mState) Enter(CurrentState(), 0.f);
    const State* due = DueState();
    if (!due && mState->finish) return;
    // A trigger goes first, and a value that changed with it keeps its turn.
    if (!std::exchange(mTriggered, nullptr)) mObeyedValue = mValue;
    if (due) Enter(*due, due->fade);
}

void Animator::Enter(const State& state, float fade) {
    if (!mState) BindClips();
    mState = &state;
    mClip = &ClipOf(state);
    mProgress = 0.f;
    mNextEvent = 0;
    mIsEntering = true;
    mFadeLeft = fade;
    mPose.Follow(*mClip);
}

void Animator::BindClips() {
    for (const State& state : machine->States()) mPose.Bind(Object(), ClipOf(state));
}

void Animator::TakeOverClips() {
    if (!mState) return;
    BindClips();
    const AnimationClip& clip = ClipOf(*mState);
    if (&clip == mClip) return;
    const auto& events = clip.Events();
    mNextEvent =
        mIsEntering ? 0 : std::ranges::upper_bound(events, mProgress, {}, &AnimationClip::Event::at) - events.begin();
    mClip = &clip;
    mFadeLeft = mState->fade;
    mPose.Follow(clip);
}

void Animator::Advance(float seconds) {
    const float passes = speed > 0.f ? std::min(MOST_PASSES_IN_A_FRAME, seconds * speed / mClip->Length()) : 0.f;
    if (!std::exchange(mIsEntering, false) && passes == 0.f) return;

    for (float goal = mProgress + passes; RaiseEventsUpTo(goal); goal -= 1.f) {
        mProgress = std::min(goal, 1.f);
        // A state that is about to be left starts no further pass, which could fire one shot too many.
        if (goal < 1.f || !mClip->Loops() || DueState()) return;
        mProgress = 0.f;
        mNextEvent = 0;
    }
}

// False when a handler has stopped play at its event, or started it afresh.
bool Animator::RaiseEventsUpTo(float progress) {
    while (mNextEvent < mClip->Events().size() && mClip->Events()[mNextEvent].at <= progress) {
        const AnimationClip::Event& event = mClip->Events()[mNextEvent++];
        const bool wasMoving = speed > 0.f;
        mProgress = event.at;
        // Content is checked for this, but not with the clips that code swaps in.
        if (!Dispatch(event, ClipEvents::Purpose::Raise)) LogError("{}: nothing handles {}", Whereabouts(), event.call);
        if (!mState || mIsEntering || !IsRunning() || (wasMoving && speed <= 0.f)) return false;
    }
    return true;
}

bool Animator::Dispatch(const AnimationClip::Event& event, ClipEvents::Purpose purpose) const {
    bool isHandled = false;
    for (const Ref<ClipEventHandler>& handler : Object().GetComponents<ClipEventHandler>()) {
        ClipEvents search(event.call, event.with, purpose);
        RunAs(*handler.Holder(), [&] { handler->DescribeClipEvents(search); });
        isHandled |= search.FoundHandler();
    }
    return isHandled;
}

void Animator::ShowPose() {
    if (!mState) Enter(CurrentState(), 0.f);
    mPose.Show(mProgress, IsInTransition() ? SmoothStep(1.f, 0.f, mFadeLeft / mState->fade) : 1.f,
               applyRootMotion ? nullptr : &Object());
}

}  // namespace engine
