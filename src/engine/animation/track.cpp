/*
 * Samples a curve through keys at rising times. The constructor prepares the keys: a wrapping
 * track first gets a copy of its first key one pass later, and only then are slopes fitted, since
 * they depend on that copy. Sample then finds the two keys around a moment and blends them.
 */
#include "engine/animation/track.h"

namespace engine {
namespace {

Vector4 Gradient(const Track::Key& from, const Track::Key& to) {
    return (to.value - from.value) / (to.at - from.at);
}

// The harmonic mean is flat at a peak, and never steep enough to carry the curve past a neighbour.
Vector4 SlopeBetween(const Vector4& before, const Vector4& after) {
    // Gradients of 1 and 3 give 2 * 3 / 4 = 1.5; 2 and -1 give 0. The test also keeps two zeros
    // from being divided.
    Vector4 slope(0.f);
    for (int axis = 0; axis < Vector4::length(); ++axis) {
        const float product = before[axis] * after[axis];
        if (product > 0.f) slope[axis] = 2.f * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

Track::Track(std::vector<Key> keys, Interpolation interpolation, bool wraps)
    : mKeys(std::move(keys)), mInterpolation(interpolation) {
    if (mKeys.size() < 2) return;
    // Keys at 0.2 and 0.9 need a copy at 1.2; keys at 0 and 1 already span the pass.
    const bool isOpen = mKeys.back().at < mKeys.front().at + 1.f;
    if (wraps && isOpen) CloseLoop();
    if (interpolation == Interpolation::Smooth) FitSlopes(wraps);
}

Vector4 Track::Sample(float progress) const {
    // Before the first key of a closed loop, play is still on the stretch from the last: with a
    // first key at 0.2, 0.1 is looked up as 1.1.
    if (progress < mKeys.front().at && mKeys.back().at > 1.f) progress += 1.f;
    if (progress <= mKeys.front().at) return mKeys.front().value;
    if (progress >= mKeys.back().at) return mKeys.back().value;

    // Progress now lies strictly between the first and last keys, so a second key exists and the
    // search ends in time.
    const Key* to = &mKeys[1];
    while (to->at <= progress) ++to;
    const Key& from = to[-1];
    if (mInterpolation == Interpolation::Step) return from.value;

    const float span = to->at - from.at;
    const float t = (progress - from.at) / span;
    const Vector4 rise = to->value - from.value;
    if (mInterpolation == Interpolation::Linear) return from.value + rise * t;

    const float rest = 1.f - t;
    // A cubic Hermite curve: the slope term vanishes at both keys, so it bends the path without
    // moving its ends.
    return from.value + rise * (t * t * (3.f - 2.f * t)) + (from.slope * rest - to->slope * t) * (span * t * rest);
}

void Track::CloseLoop() {
    mKeys.push_back({mKeys.front().at + 1.f, mKeys.front().value});
}

void Track::FitSlopes(bool wraps) {
    const std::size_t last = mKeys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        mKeys[i].slope = SlopeBetween(Gradient(mKeys[i - 1], mKeys[i]), Gradient(mKeys[i], mKeys[i + 1]));
    }
    if (!wraps) return;
    // Both ends are the same moment of the loop, so they share one slope and the seam shows no
    // kink.
    const Vector4 seam = SlopeBetween(Gradient(mKeys[last - 1], mKeys[last]), Gradient(mKeys[0], mKeys[1]));
    mKeys.front().slope = mKeys.back().slope = seam;
}

}  // namespace engine
