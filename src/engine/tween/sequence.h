#pragma once

#include "engine/tween/tween.h"

namespace engine {

// Tweens, pauses and calls in a row, which run as one tween. Its steps follow its clock, and one whose target is gone
// is passed over. The steps come first and the options of the whole last:
//
//     mPop = engine::Sequence(this)
//                .Append(engine::TweenScale(card, 1.2f, 0.1f))
//                .Join(engine::TweenLocalPosition(card, engine::Axis::Y, 40.f, 0.1f))
//                .AppendInterval(0.5f)
//                .AppendCallback(this, &Card::Reveal)
//                .RealTime();
class Sequence : public Tween {
public:
    // One that stays empty completes at its first update.
    explicit Sequence(TweenTarget target);

    // Takes over a tween that has just been made and is not endless, to start after all that came before.
    Sequence Append(const Tween& tween) const;
    // The same, to start together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    Sequence AppendCallback(auto owner, auto handler) const {
        return AppendCallback(Callback<>(owner, std::move(handler)));
    }

private:
    class Steps;

    std::shared_ptr<Steps> Lock() const;
};

}  // namespace engine
