#include "engine/animation/pose.h"

#include "engine/scene/scene_object.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t LOOK_AHEAD = 4;

}  // namespace

void Pose::Bind(SceneObject& root, const AnimationClip& clip) {
    for (const AnimationClip::Curve& curve : clip.Curves()) {
        if (std::ranges::any_of(mSlots, [&](const Slot& slot) { return slot.Plays(curve); })) continue;
        const Ref<Tracked> target = FindAnimated(root, curve.target, curve.channel);
        if (!target) continue;
        const Vector4 rest = ReadChannel(*target, curve.channel);
        mSlots.push_back({curve.channel, target, nullptr, rest, rest, rest, curve.target});
    }
}

void Pose::Follow(const AnimationClip& clip) {
    for (Slot& slot : mSlots) {
        const auto curve = std::ranges::find_if(clip.Curves(), [&](const auto& each) { return slot.Plays(each); });
        slot.track = curve == clip.Curves().end() ? nullptr : &curve->track;
        slot.fadingFrom = slot.shown;
    }
}

// By index, since showing an object runs game code, which may give the animator more to drive.
void Pose::Show(float progress, float weight, const SceneObject* heldStill) {
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        // The bones lie all over the heap; each is asked for a few slots early.
        if (i + LOOK_AHEAD < mSlots.size()) mSlots[i + LOOK_AHEAD].target.Prefetch();
        Slot& slot = mSlots[i];
        const bool isPlacing = slot.channel == Channel::Move || slot.channel == Channel::Turn;
        if (heldStill && isPlacing && slot.target.Get() == static_cast<const Tracked*>(heldStill)) continue;
        slot.shown = slot.track ? OverRest(slot.channel, slot.rest, slot.track->Sample(progress)) : slot.rest;
        if (weight < 1.f) slot.shown = Mix(slot.channel, slot.fadingFrom, slot.shown, weight);
        if (Tracked* target = slot.target.Get()) WriteChannel(*target, slot.channel, slot.shown);
    }
}

void Pose::Remap(const CopyMap& copies) {
    for (Slot& slot : mSlots) slot.target = copies(slot.target);
}

}  // namespace engine
