#include "engine/animation/pose.h"

#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cstring>
#include <ranges>

namespace engine {
namespace {

constexpr std::size_t LOOK_AHEAD = 4;

}  // namespace

Pose::Slot::Slot(Channel channel, Ref<Tracked> target, const Vector4& rest)
    : channel(channel), target(target), shown(rest), rest(rest), fadingFrom(rest) {
    posed = OverRest(channel, rest, keyed);
}

// A bone that holds still, or that a clip keys once for all of it, is given the same value frame after frame, and a
// turn is dear to work out afresh. The bits are compared, so that the pose is the one that the value would give.
const Vector4& Pose::Slot::Over(const Vector4& value) {
    if (std::memcmp(&value, &keyed, sizeof(Vector4)) != 0) {  // NOLINT(bugprone-suspicious-memory-comparison)
        keyed = value;
        posed = OverRest(channel, rest, value);
    }
    return posed;
}

void Pose::Bind(SceneObject& root, const AnimationClip& clip) {
    for (const AnimationClip::Curve& curve : clip.Curves()) {
        const auto slots = std::views::iota(std::size_t{0}, mSlots.size());
        if (std::ranges::any_of(slots, [&](std::size_t slot) { return Plays(slot, curve); })) continue;
        const Ref<Tracked> target = FindAnimated(root, curve.target, curve.channel);
        if (!target) continue;
        mSlots.emplace_back(curve.channel, target, ReadChannel(*target, curve.channel));
        mNames.push_back(curve.target);
    }
}

void Pose::Follow(const AnimationClip& clip) {
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        const auto curve = std::ranges::find_if(clip.Curves(), [&](const auto& each) { return Plays(i, each); });
        mSlots[i].track = curve == clip.Curves().end() ? nullptr : &curve->track;
        mSlots[i].fadingFrom = mSlots[i].shown;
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
        slot.shown = slot.track ? slot.Over(slot.track->Sample(progress)) : slot.rest;
        if (weight < 1.f) slot.shown = Mix(slot.channel, slot.fadingFrom, slot.shown, weight);
        if (Tracked* target = slot.target.Get()) WriteChannel(*target, slot.channel, slot.shown);
    }
}

void Pose::Remap(const CopyMap& copies) {
    for (Slot& slot : mSlots) slot.target = copies(slot.target);
}

}  // namespace engine
