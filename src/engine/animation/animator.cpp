/*
 * Sets up an animator on top of a shared state machine, checks that its object can play every
 * clip, and takes requests from game code. SetInteger and SetTrigger only record what was asked,
 * while Play enters a state at once. Clips are looked up through ClipOf, so one animator can swap
 * them without touching the machine. Enabling and disabling join and leave the roster for the
 * animation phase.
 */
#include "engine/animation/animator.h"

#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/scene/roster.h"

namespace engine {

ENGINE_REGISTER(Animator);

using Animators = Roster<Animator, Phase::Animation>;

void Animator::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, machine);
    ENGINE_OPTIONAL_FIELDS(fields, overrides, speed, realTime);
}

void Animator::Check(const Report& report) const {
    if (!machine) return report.Error("an animator needs a machine");
    // Checks the clip that ClipOf picks, so an override is tested in place of the clip it hides.
    for (const State& state : machine->States()) CheckClip(ClipOf(state), report);
    if (!overrides) return;
    for (const auto& [state, clip] : overrides->Clips()) {
        report.Require(HasState(state), Format("there is no state '{}' to override", state));
    }
}

void Animator::CheckClip(const AnimationClip& clip, const Report& report) const {
    for (const AnimationClip::Event& event : clip.Events()) {
        // Dispatched with the Check purpose, to learn whether a component handles the event. A
        // curve likewise needs an object that has what it animates.
        if (Dispatch(event, ClipEvents::Purpose::Check)) continue;
        report.Error(Format("no component of '{}' handles {}({}), which the clip at {} calls", Object().Name(),
                            event.call, event.with ? "int" : "", clip.Whereabouts()));
    }
    for (const AnimationClip::Curve& curve : clip.Curves()) {
        if (FindAnimated(Object(), curve.target, curve.channel)) continue;
        report.Error(Format("'{}' has no '{}' with what the clip at {} animates", Object().Name(), curve.target,
                            clip.Whereabouts()));
    }
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (parameter != STATE_PARAMETER) Fail(Format("an animator has no parameter '{}'", parameter));
    mValue = value;
}

void Animator::SetTrigger(std::string_view trigger) {
    // Only one trigger is held, so a second one set before the first is used replaces it.
    mTriggered = machine->ForTrigger(trigger);
    if (!mTriggered) Fail(Format("the machine at {} has no trigger '{}'", machine->Whereabouts(), trigger));
}

void Animator::Play(std::string_view state) {
    Enter(StateNamed(state), 0.f);
}

void Animator::Rebind() {
    Reset();
    ShowPose();
}

void Animator::SetOverrides(Ref<ClipOverrides> newOverrides) {
    overrides = newOverrides;
    // Single replacements outrank overrides in ClipOf, so old ones would hide the new set. A
    // replacement meant to last must therefore be made after this call.
    mReplacements.clear();
    TakeOverClips();
}

void Animator::ReplaceClip(std::string_view state, Ref<AnimationClip> clip) {
    // An unknown state fails here, so no replacement is stored that could never be used. An empty
    // clip is passed over by ClipOf, which brings back the override or the machine's own clip.
    mReplacements[StateNamed(state).name] = clip;
    TakeOverClips();
}

void Animator::OnEnable() {
    Animators::Join(*this);
    // Before the first frame, OnFirstFrame shows the pose instead. After it, this is needed only
    // when no state is current.
    if (mHadFirstFrame && !mState) ShowPose();
}

// Events wait for this, so that no handler runs before its own first frame.
void Animator::OnFirstFrame() {
    mHadFirstFrame = true;
    ShowPose();
}

void Animator::OnDisable() {
    Animators::Leave(*this);
    // Switching off the component alone skips the reset; only an object that is no longer active
    // in the hierarchy goes through it.
    if (!Object().IsActiveInHierarchy()) Reset();
}

// The original may stand in mid-stride, so only it knows the rest pose.
void Animator::OnCopy(const Component& original, const CopyMap& copies) {
    mPose = static_cast<const Animator&>(original).mPose;
    // Without this, the copied pose would still refer to the original's objects and not to their
    // copies.
    mPose.Remap(copies);
}

const Animator::State& Animator::StateNamed(std::string_view name) const {
    const State* state = machine->Named(name);
    if (!state) Fail(Format("the machine at {} has no state '{}'", machine->Whereabouts(), name));
    return *state;
}

const AnimationClip& Animator::ClipOf(const State& state) const {
    const auto find = [&](const ClipOverrides::ClipsByState& clips) {
        const auto found = clips.find(state.name);
        return found == clips.end() ? nullptr : found->second.Get();
    };
    // The order sets the priority: a replacement wins over an override, and an override over the
    // machine's clip. If a state has all three, removing the replacement leaves the override
    // playing.
    const AnimationClip* clip = find(mReplacements);
    if (!clip && overrides) clip = find(overrides->Clips());
    return clip ? *clip : *state.clip;
}

}  // namespace engine
