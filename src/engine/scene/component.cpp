/*
 * Moves a component through its life and starts its routines. Reconcile compares the flags with
 * what has already run and makes the callbacks that are missing, while Stop and Finish each guard
 * theirs against running twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/routines.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constinit std::uint64_t lastCreationNumber = 0;

Routine CallOnce(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

// Aims at the beat rather than waiting an interval each time, so that frame lengths do not add up to a drift.
Routine CallForEver(float delay, float interval, std::function<void()> call) {
    const Clock& clock = World::Current().GetClock();
    double beat = clock.Now() + static_cast<double>(delay);
    // With an interval of 1, a call due at 5 but made at 5.02 is followed by one due at 6, not
    // 6.02. A beat that is already past moves up to now, so missed calls do not come in a burst.
    for (;; beat = std::max(beat + static_cast<double>(interval), clock.Now())) {
        co_await Seconds(static_cast<float>(beat - clock.Now()));
        call();
    }
}

}  // namespace

std::string Component::Whereabouts() const {
    return mObject->Path() + " (" + mClass->name + ")";
}

void Component::SetEnabled(bool isEnabled) {
    mIsEnabled = isEnabled;
    Reconcile();
}

void Component::DestroyComponent() {
    if (!std::exchange(mIsDoomed, true)) World::Current().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get<Routines>().Start(*this, std::move(routine));
}

RoutineHandle Component::CallAfter(float delay, std::function<void()> call) {
    return StartRoutine(CallOnce(delay, std::move(call)));
}

RoutineHandle Component::CallRepeatedly(float delay, float interval, std::function<void()> call) {
    return StartRoutine(CallForEver(delay, interval, std::move(call)));
}

void Component::OnPhysicsStep() {
    // The flag belongs to the class, so an override that calls this base version takes every
    // component of its class out of the phase.
    mClass->unusedFrameCallbacks |= FrameCallbacks::PHYSICS_STEP;
}

void Component::OnFrame() {
    mClass->unusedFrameCallbacks |= FrameCallbacks::FRAME;
}

void Component::OnAfterFrame() {
    mClass->unusedFrameCallbacks |= FrameCallbacks::AFTER_FRAME;
}

// Any callback may change the flags again, so each decision reads them afresh.
void Component::Reconcile() {
    if (mCreationNumber == 0 && mObject->IsActiveInHierarchy() && !IsDoomed()) {
        // Numbered before OnCreate runs, so that a Reconcile from inside it does not create the
        // component again.
        mCreationNumber = ++lastCreationNumber;
        RunAs(*this, [this] { OnCreate(); });
    }
    if (!mIsEnabled || !mObject->IsActiveInHierarchy()) return Stop();
    if (mIsRunning || IsDoomed()) return;
    // Set before OnEnable, so that disabling the component in there finds it running and calls
    // OnDisable.
    mIsRunning = true;
    World::Current().mFrameCallbacks.Enlist(*this);
    RunAs(*this, [this] { OnEnable(); });
}

void Component::Stop() {
    if (std::exchange(mIsRunning, false)) RunAs(*this, [this] { OnDisable(); });
}

void Component::Finish() {
    if (!std::exchange(mIsFinished, true) && mCreationNumber != 0) RunAs(*this, [this] { OnDestroy(); });
}

}  // namespace engine
