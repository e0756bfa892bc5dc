#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace engine {

// What stands behind a Tween handle: the clock of one tween or sequence, with its delay and its passes.
class Timeline {
public:
    struct Settings {
        Easing easing = Easing::OutQuad;
        float delay = 0.f;
        int passes = 1;
        LoopKind loopKind = LoopKind::Restart;
        bool isRealTime = false;
        std::optional<Callback<>> onComplete;
    };

    Timeline(TweenTarget target, float passSeconds) : mPassSeconds(passSeconds), mTarget(target) {}
    virtual ~Timeline() = default;

    Settings& Options() { return mSettings; }
    TweenTarget Target() const { return mTarget; }
    bool IsRunning() const;
    bool IsEndless() const { return mSettings.passes < 0; }
    // With the delay and every pass.
    float Length() const;

    void Advance(float seconds);
    void Complete();
    void Kill() { mIsOver = true; }

    // A sequence drives its steps itself, forwards and backwards, through Seek and CallBack.
    void JoinSequence() { mIsInSequence = true; }
    bool IsInSequence() const { return mIsInSequence; }
    void Seek(float seconds);
    void CallBack();

protected:
    // `seconds` is the time within a pass.
    virtual void Show(float seconds) = 0;
    virtual void Rewind() {}

    Settings mSettings;
    float mPassSeconds;

private:
    void ShowPass(int pass, float seconds);

    TweenTarget mTarget;
    float mElapsed = 0.f;
    int mPass = 0;
    bool mHasStarted = false;
    bool mIsOver = false;
    bool mIsInSequence = false;
};

}  // namespace engine
