/*
 * Holds timelines in the order they were added, advances those that run by themselves, and drops
 * the others at the end of each update, including those that a sequence has taken.
 */
#include "engine/tween/tween_system.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

bool RunsByItself(const Timeline& timeline) {
    return timeline.IsRunning() && !timeline.IsInSequence();
}

}  // namespace

Tween TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
    return Tween(mTimelines.emplace_back(std::move(timeline)));
}

std::vector<Tween> TweenSystem::TweensOf(TweenTarget target) const {
    std::vector<Tween> tweens;
    for (const auto& timeline : mTimelines) {
        if (timeline->Target() == target && RunsByItself(*timeline)) tweens.emplace_back(timeline);
    }
    return tweens;
}

void TweenSystem::Update() {
    // Tweens that callbacks add are first advanced in the next frame.
    for (std::size_t index = 0, count = mTimelines.size(); index < count; ++index) {
        // A callback may add a tween and make the vector move its pointers. The timeline itself
        // stays put, so this reference and the index remain good.
        Timeline& timeline = *mTimelines[index];
        // Tested just before advancing, since an earlier callback in this loop may have killed
        // this one.
        if (RunsByItself(timeline)) timeline.Advance(timeline.Options().isRealTime ? Time::RealDelta() : Time::Delta());
    }
    std::erase_if(mTimelines, [](const auto& timeline) { return !RunsByItself(*timeline); });
}

}  // namespace engine
