#pragma once

#include <functional>
#include <memory>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/tween/easing.h"

namespace engine {

class Timeline;

// A parameter that takes a Ref, `this` or `Object()` alike.
template <class T>
struct RefArgument : Ref<T> {
    RefArgument(T& target) : Ref<T>(&target) {}
    RefArgument(T* target) : Ref<T>(target) {}
    template <std::derived_from<T> Other>
    RefArgument(const Ref<Other>& target) : Ref<T>(target) {}
};

// The object, component or asset that a tween lives and dies with, and by which it is completed or killed.
using TweenTarget = RefArgument<const Tracked>;

ENGINE_ENUM(LoopKind, Restart, Yoyo);
inline constexpr int ENDLESS = -1;

// A handle on a change over time. The tween runs from the moment it is made, whether or not the handle is kept, goes
// on while its target is inactive, and dies silently with it. Tweens update in the order of their making, so the
// newest on a property wins. The handle of a tween that is over does nothing, like an empty one.
//
//     engine::TweenScale(icon, 1.f, 0.25f).Ease(engine::Easing::OutBack).RealTime().OnComplete(this, &Tile::Wake);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : mTimeline(std::move(timeline)) {}

    // OutQuad unless set. A sequence leaves easing to its steps.
    Tween Ease(Easing easing) const;
    // Waited once, before the first pass. The start value is read when it ends.
    Tween Delay(float seconds) const;
    // The number of passes, or ENDLESS.
    Tween Loops(int passes, LoopKind kind = LoopKind::Restart) const;
    // Ignores the time scale.
    Tween RealTime(bool isRealTime = true) const;
    // The tween now dies with the callback's owner too.
    Tween OnComplete(Callback<> callback) const;
    Tween OnComplete(auto owner, auto handler) const { return OnComplete(Callback<>(owner, std::move(handler))); }

    // Also true during the delay; false in its own completion callback.
    bool IsRunning() const;
    bool IsEndless() const;
    // Jumps to the end and calls back at once. An endless tween just stops.
    void Complete() const;
    // Stops where it is, and calls nothing.
    void Kill() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> mTimeline;
};

// Both leave alone the tweens that a sequence has taken. Completing also spares the tweens that its callbacks start,
// but for endless loops on the same target, which stop: a completed target is left at rest.
void CompleteTweens(TweenTarget target);
void KillTweens(TweenTarget target);

// Shows a state between the start (0) and the end (1). Some easings go beyond both.
using TweenStep = std::function<void(float fraction)>;

// What every tween is made of: `start` runs when the delay ends, reads the start value and returns the step. Neither
// is called once the target is gone, so they may capture it, but nothing that can die before it.
Tween StartTween(TweenTarget target, float seconds, std::function<TweenStep()> start);

// Tweens a number, a vector or a colour from what `get` returns. The target is the one that both functions capture.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(TweenTarget target, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
    return StartTween(target, seconds, [=]() -> TweenStep {
        return [from = Value(get()), set, to](float fraction) {
            if constexpr (std::integral<Value>) {
                const double between = std::lerp(double(from), double(to), double(fraction));
                set(ToInt<Value>(std::round(between)));
            } else {
                set(fraction == 1.f ? to : LerpUnclamped(from, to, fraction));
            }
        };
    });
}

// The same through the target's own accessors: TweenProperty(light, &Light::Intensity, &Light::SetIntensity, 0.f, 1.f).
template <class Target, class Get, class Set>
Tween TweenProperty(Ref<Target> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> to,
                    float seconds) {
    return TweenValue(
        target, [=] { return std::invoke(get, *target); }, [=](auto value) { std::invoke(set, *target, value); }, to,
        seconds);
}

}  // namespace engine
