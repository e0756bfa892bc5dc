#pragma once

#include "engine/animation/clip_events.h"
#include "engine/animation/clip_overrides.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace engine {

// Plays the clips of a state machine on the objects below it, and raises their events on the components beside it.
// What is written to it takes effect at its next update. Disabling it freezes it where it is; deactivating its object
// while it runs sends it back to its first state, so that a pooled object starts afresh.
class Animator : public Component {
public:
    static constexpr std::string_view STATE_PARAMETER = "anim_state";

    void Describe(Fields& fields) override;
    void Check(const Report& report) const override;
    int Priority() const override { return ENGINE_PRIORITY; }

    // A changed value leads to the state that has it, if there is one; the same value again changes nothing.
    void SetInteger(std::string_view parameter, int value);
    int Integer() const { return mValue; }
    void SetTrigger(std::string_view trigger);
    // From time 0 and without a fade, even when it is playing already.
    void Play(std::string_view state);
    // Clears the parameters and shows the first state at time 0, at once.
    void Rebind();

    // A handler that sets it to 0 stops the clip at its own event. States still change, and fades still finish.
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    float Speed() const { return speed; }
    void SetRealTime(bool isRealTime) { realTime = isRealTime; }

    // Both keep the state and how far its clip has come. `SetOverrides` also undoes every `ReplaceClip`.
    void SetOverrides(Ref<ClipOverrides> newOverrides);
    void ReplaceClip(std::string_view state, Ref<AnimationClip> clip);
    bool HasState(std::string_view state) const { return machine->Named(state); }
    // What the state would play, its override included; null when there is no such state.
    const AnimationClip* ClipForState(std::string_view state) const {
        const State* named = machine ? machine->Named(state) : nullptr;
        return named ? &ClipOf(*named) : nullptr;
    }

    const std::string& StateName() const { return CurrentState().name; }
    bool IsInTransition() const { return mFadeLeft > 0.f; }
    // Seconds at speed 1; during a transition, of the clip that is coming in.
    float ClipLength() const { return ClipOf(CurrentState()).Length(); }
    // From 0 to 1 in each pass.
    float Progress() const { return mProgress; }

    void Tick();

private:
    using State = StateMachine::State;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnCopy(const Component& original, const CopyMap& copies) override;

    const State& CurrentState() const { return mState ? *mState : machine->States().front(); }
    const State& StateNamed(std::string_view name) const;
    const AnimationClip& ClipOf(const State& state) const;
    void CheckClip(const AnimationClip& clip, const Report& report) const;

    void Reset();
    const State* DueState() const;
    void ChooseState();
    void Enter(const State& state, float fade);
    void BindClips();
    void TakeOverClips();
    void Advance(float seconds);
    bool RaiseEventsUpTo(float progress);
    bool Dispatch(const AnimationClip::Event& event, ClipEvents::Purpose purpose) const;
    void ShowPose();

    Ref<StateMachine> machine;
    Ref<ClipOverrides> overrides;
    float speed = 1.f;
    bool realTime = false;

    int mValue = 0;
    int mObeyedValue = 0;
    const State* mTriggered = nullptr;
    ClipOverrides::ClipsByState mReplacements;

    const State* mState = nullptr;  // none until it starts
    const AnimationClip* mClip = nullptr;
    float mProgress = 0.f;
    std::size_t mNextEvent = 0;
    bool mIsEntering = false;  // the events at time 0 are due, whatever the speed
    float mFadeLeft = 0.f;     // seconds
    bool mHadFirstFrame = false;
    Pose mPose;
};

}  // namespace engine
