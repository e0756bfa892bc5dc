/*
 * Turns running time into passes. Advance adds to the clock, Seek finds the pass and the time
 * within it, and ShowPass hands that to the derived Show, mirrored on the odd passes of a Yoyo.
 * The delay counts once, before the first pass.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

namespace engine {

bool Timeline::IsRunning() const {
    return !mIsOver && mTarget && (!mSettings.onComplete || *mSettings.onComplete);
}

float Timeline::Length() const {
    return IsEndless() ? INFINITE : mSettings.delay + mPassSeconds * static_cast<float>(mSettings.passes);
}

void Timeline::Advance(float seconds) {
    mElapsed += seconds;
    if (mElapsed >= Length()) return Complete();
    Seek(mElapsed);

    // An endless clock is set back, there and back again, before it grows too coarse for one frame.
    if (IsEndless() && mPass >= 2) {
        // Two passes, so that an odd pass stays odd and a Yoyo keeps its direction.
        mElapsed -= 2.f * mPassSeconds;
        mPass -= 2;
    }
}

void Timeline::Complete() {
    if (IsEndless()) return Kill();
    Seek(Length());
    if (!IsRunning()) return;
    // Over before the callback runs, so completing it again from there does nothing.
    Kill();
    CallBack();
}

void Timeline::CallBack() {
    if (mSettings.onComplete) (*mSettings.onComplete)();
}

void Timeline::Seek(float seconds) {
    // Nothing is shown during the delay, but once started, seeking back into it shows the
    // beginning.
    if (seconds < mSettings.delay && !mHasStarted) return;
    mHasStarted = true;

    const float played = std::max(0.f, seconds - mSettings.delay);
    const bool isAtEnd = seconds >= Length();
    const int lastPass = IsEndless() ? std::numeric_limits<int>::max() : mSettings.passes - 1;
    // With a delay of 0.5 and three passes of 1 s, 2.75 is 0.25 into pass 2. At 3.5 it stays in
    // pass 2, at its full length.
    const int pass = isAtEnd ? lastPass : mPassSeconds > 0.f ? std::min(ToInt(played / mPassSeconds), lastPass) : 0;
    if (const int previous = std::exchange(mPass, pass); pass > previous) {
        // Finishes the pass being left, so that its end is shown even when a frame steps over it.
        ShowPass(previous, mPassSeconds);
        if (mSettings.loopKind == LoopKind::Restart && IsRunning()) Rewind();
    }
    ShowPass(pass, isAtEnd ? mPassSeconds : played - static_cast<float>(pass) * mPassSeconds);
}

void Timeline::ShowPass(int pass, float seconds) {
    if (!IsRunning()) return;
    const bool isBackwards = mSettings.loopKind == LoopKind::Yoyo && pass % 2 == 1;
    RunAs(*mTarget, [&] { Show(isBackwards ? mPassSeconds - seconds : seconds); });
}

}  // namespace engine
