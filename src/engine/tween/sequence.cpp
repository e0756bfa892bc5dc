/*
 * Builds a timeline whose content is other timelines. Steps fixes the start and end of each step
 * as it is added, and seeks into them whenever its own clock shows a time. A Sequence is only a
 * handle: it locks the Steps for each call, and does nothing once they are gone.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/base/failure.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

class Sequence::Steps : public Timeline {
public:
    explicit Steps(TweenTarget target) : Timeline(target, 0.f) {}

    void Append(std::shared_ptr<Timeline> timeline) {
        // The current end becomes the new start, while Join leaves it alone. Append 0.1 s, Join
        // 0.3 s and Append 0.5 s start at 0, 0 and 0.3, and last 0.8 s in all.
        mLastStart = mPassSeconds;
        Join(std::move(timeline));
    }

    void Join(std::shared_ptr<Timeline> timeline) {
        if (!timeline) return;
        if (timeline->IsEndless()) Fail("an endless tween cannot be a step of a sequence");
        timeline->JoinSequence();
        // The length is read once, so a step's delay and passes have to be set before it is added.
        const float end = mLastStart + timeline->Length();
        mPassSeconds = std::max(mPassSeconds, end);
        mSteps.push_back({std::move(timeline), mLastStart, end});
    }

private:
    struct Step {
        std::shared_ptr<Timeline> timeline;
        float start;
        float end;
        bool isDone = false;
    };

    void Show(float seconds) override {
        const float previous = std::exchange(mShown, seconds);
        seconds < previous ? ShowBackwards(previous, seconds) : ShowForwards(seconds);
    }

    // Earlier than any start, so each step that was reached goes back to its beginning and may run
    // again in the next pass.
    void Rewind() override { Show(-INFINITE); }

    // By index, and asking anew each time, because a callback may add to, kill or complete this very sequence.
    void ShowForwards(float seconds) {
        for (std::size_t index = 0; index < mSteps.size() && IsRunning(); ++index) {
            // A copy, because a callback that adds a step may move the vector's elements; it also
            // keeps the timeline alive during the call.
            const Step step = mSteps[index];
            if (step.isDone || seconds < step.start) continue;
            // Marked in the vector before anything is called, so that re-entering this sequence
            // does not run the step twice.
            const bool ends = mSteps[index].isDone = seconds >= step.end;
            step.timeline->Seek(ends ? step.timeline->Length() : seconds - step.start);
            if (ends && step.timeline->IsRunning()) step.timeline->CallBack();
        }
    }

    void ShowBackwards(float previous, float seconds) {
        // Last step first, so that where two steps change the same property, the earlier one has
        // the final word. No callbacks run on the way back.
        for (auto step = mSteps.rbegin(); step != mSteps.rend(); ++step) {
            if (previous < step->start || seconds > step->end) continue;
            step->isDone = false;
            step->timeline->Seek(seconds - step->start);
        }
    }

    std::vector<Step> mSteps;
    float mLastStart = 0.f;
    float mShown = 0.f;
};

Sequence::Sequence(TweenTarget target) : Tween(World::Get<TweenSystem>().Add(std::make_shared<Steps>(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (const auto steps = Lock()) steps->Append(tween.mTimeline.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto steps = Lock()) steps->Join(tween.mTimeline.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto steps = Lock();
    // An empty sequence has passes of zero length, so its delay is its whole length.
    return steps ? Append(Sequence(steps->Target()).Delay(seconds)) : *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    const auto steps = Lock();
    // With no length at all, the step ends as soon as the clock reaches its start, and its
    // completion is the call.
    return steps ? Append(Sequence(steps->Target()).OnComplete(std::move(callback))) : *this;
}

std::shared_ptr<Sequence::Steps> Sequence::Lock() const {
    return std::static_pointer_cast<Steps>(mTimeline.lock());
}

}  // namespace engine
