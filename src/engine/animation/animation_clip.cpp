/*
 * Turns the authored tables of keyframes into one flat list of curves, each for one target and one
 * channel. Loading checks the length and the events, adds the authored curves, and then derives
 * mirrored ones for targets that copy another's motion. Reach and ValueAt answer from that list,
 * so they cover mirrored motion as well as authored keys.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {

ENGINE_REGISTER_FOLDER(AnimationClip);

namespace {

// The same motion on the other side of the body, half a pass later.
std::vector<Track::Key> Mirrored(const Track& track, const Vector4& signs) {
    std::vector<Track::Key> keys = track.Keys();
    // Needs at least one key. All keys move by the same half pass, so their order holds: 0 and
    // 0.25 become 0.5 and 0.75, while a first key at 0.6 goes back to 0.1. A key at 0.8 can end up
    // at 1.3, which has meaning only in a clip that loops.
    const float shift = keys.front().at < 0.5f ? 0.5f : -0.5f;
    for (Track::Key& key : keys) key = {key.at + shift, key.value * signs};
    return keys;
}

}  // namespace

void AnimationClip::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, length, loop, move, turn, scale, size, color, alpha, fill, active, mirror, linear,
                           events);
}

void AnimationClip::OnLoaded(const Report& report) {
    report.Require(length > 0.f, "a clip's length must be above 0");
    // Events may share a time, but none may be listed after a later one.
    report.Require(std::ranges::is_sorted(events, {}, &Event::at), "events must be listed in the order of their times");
    for (const Event& event : events) {
        report.Require(event.at >= 0.f && event.at <= 1.f, Format("the time of {} must be from 0 to 1", event.call));
    }

    AddCurves(Channel::Move, move);
    AddCurves(Channel::Turn, turn);
    AddCurves(Channel::Scale, scale);
    AddCurves(Channel::Size, size);
    AddCurves(Channel::Color, color);
    AddCurves(Channel::Alpha, alpha);
    AddCurves(Channel::Fill, fill);
    AddCurves(Channel::Active, active);
    for (const auto& [target, original] : mirror) AddMirrorImage(target, original, report);
}

template <class Value>
void AnimationClip::AddCurves(Channel channel, const Tracks<Value>& tracks) {
    for (const auto& [target, track] : tracks) AddCurve(target, channel, track.Keys());
}

void AnimationClip::AddCurve(const std::string& target, Channel channel, std::vector<Track::Key> keys) {
    // Naming a target as linear affects all its channels except Active, which always steps because
    // on and off have nothing in between.
    Interpolation interpolation = std::ranges::count(linear, target) ? Interpolation::Linear : Interpolation::Smooth;
    if (channel == Channel::Active) interpolation = Interpolation::Step;
    mCurves.push_back({target, channel, Track(std::move(keys), interpolation, loop)});
}

Bounds AnimationClip::Reach(std::string_view target) const {
    Bounds reach;
    for (const Curve& curve : mCurves) {
        // Only movement counts: a target that merely turns or scales gives empty bounds.
        if (curve.target != target || curve.channel != Channel::Move) continue;
        for (const Track::Key& key : curve.track.Keys()) reach.Include(Vector3(key.value));
    }
    return reach;
}

std::optional<Vector4> AnimationClip::ValueAt(std::string_view target, Channel channel, float progress) const {
    for (const Curve& curve : mCurves) {
        // The first match is the only one: the tables hold a target once per channel, and
        // mirroring skips a channel that the target already has.
        if (curve.target == target && curve.channel == channel) return curve.track.Sample(progress);
    }
    return std::nullopt;
}

// Keys of the target's own win, so a clip that extends a run can give one arm something else to do.
void AnimationClip::AddMirrorImage(const std::string& target, const std::string& original, const Report& report) {
    // The copy runs half a pass later, so its motion has to wrap round the end of the clip.
    report.Require(loop, "only a clip that loops can mirror");
    report.Require(move.contains(original) || turn.contains(original), Format("'{}' has no keys to mirror", original));
    // Each channel is decided separately: a target with its own movement keys but no turns still
    // takes the mirrored turns. Other channels are not mirrored.
    if (move.contains(original) && !move.contains(target)) {
        // Reflecting left to right flips the sideways offset, so (1, 2, 3) becomes (-1, 2, 3).
        AddCurve(target, Channel::Move, Mirrored(move.at(original), {-1.f, 1.f, 1.f, 0.f}));
    }
    if (turn.contains(original) && !turn.contains(target)) {
        // For turns, the reflection keeps the rotation about the sideways axis and reverses the
        // other two, so (10, 20, 30) becomes (10, -20, -30).
        AddCurve(target, Channel::Turn, Mirrored(turn.at(original), {1.f, -1.f, -1.f, 0.f}));
    }
}

}  // namespace engine
