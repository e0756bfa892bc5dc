/*
 * Drives a value over time through ValueTimeline, which turns the time within a pass into an eased
 * fraction and hands it to a step. StartTween wraps a start function in such a timeline and gives
 * it to the TweenSystem. A Tween handle holds only a weak reference, so its methods lock it first
 * and do nothing once the timeline is gone. CompleteTweens and KillTweens reach their tweens by
 * asking the same system for those of a target.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

class ValueTimeline : public Timeline {
public:
    ValueTimeline(TweenTarget target, float seconds, std::function<TweenStep()> start)
        : Timeline(target, std::max(0.f, seconds)), mStart(std::move(start)) {}

private:
    void Show(float seconds) override {
        // The step is made at the first show and then kept, so every later pass starts from the
        // value read here.
        if (!mStep) mStep = mStart();
        // A length of zero would divide by zero, so such a tween goes straight to its end.
        // Otherwise 0.1 s into a pass of 0.4 s gives 0.25, which the easing then bends.
        mStep(Eased(mSettings.easing, mPassSeconds > 0.f ? seconds / mPassSeconds : 1.f));
    }

    std::function<TweenStep()> mStart;
    TweenStep mStep;
};

}  // namespace

Tween Tween::Ease(Easing easing) const {
    if (const auto timeline = mTimeline.lock()) timeline->Options().easing = easing;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto timeline = mTimeline.lock()) timeline->Options().delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::Loops(int passes, LoopKind kind) const {
    if (const auto timeline = mTimeline.lock()) {
        // Zero passes count as one, while ENDLESS (-1) goes through as it is.
        timeline->Options().passes = passes == 0 ? 1 : passes;
        timeline->Options().loopKind = kind;
    }
    return *this;
}

Tween Tween::RealTime(bool isRealTime) const {
    if (const auto timeline = mTimeline.lock()) timeline->Options().isRealTime = isRealTime;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    const auto timeline = mTimeline.lock();
    // An empty callback leaves the one set before in place.
    if (timeline && callback) timeline->Options().onComplete = std::move(callback);
    return *this;
}

bool Tween::IsEndless() const {
    const auto timeline = mTimeline.lock();
    return timeline && timeline->IsEndless();
}

bool Tween::IsRunning() const {
    const auto timeline = mTimeline.lock();
    return timeline && timeline->IsRunning();
}

void Tween::Complete() const {
    if (const auto timeline = mTimeline.lock()) timeline->Complete();
}

void Tween::Kill() const {
    if (const auto timeline = mTimeline.lock()) timeline->Kill();
}

void CompleteTweens(TweenTarget target) {
    auto& tweens = World::Get<TweenSystem>();
    // A list of its own, taken before any callback runs: callbacks may add tweens to the system
    // without disturbing the loop, and those are not completed by it.
    const std::vector<Tween> completed = tweens.TweensOf(target);
    for (const Tween& tween : completed) tween.Complete();
    // A callback that goes on with an endless loop, such as a swing after its first lean, would otherwise leave the
    // target moving for good: completing an endless loop only stops it, so it stops here too.
    for (const Tween& tween : tweens.TweensOf(target)) {
        if (tween.IsEndless()) tween.Kill();
    }
}

void KillTweens(TweenTarget target) {
    for (const Tween& tween : World::Get<TweenSystem>().TweensOf(target)) tween.Kill();
}

Tween StartTween(TweenTarget target, float seconds, std::function<TweenStep()> start) {
    return World::Get<TweenSystem>().Add(std::make_shared<ValueTimeline>(target, seconds, std::move(start)));
}

}  // namespace engine
