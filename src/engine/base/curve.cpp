/*
 * Evaluates a curve by wrapping the time into the range of the keys, finding the two keys around
 * it and joining them with a line or a smooth cubic. Reading accepts three forms of content and
 * turns them all into one list of keys. The search relies on that list being in the order of time.
 */
#include "engine/base/curve.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace engine {
namespace {

struct AuthoredCurve {
    std::vector<std::array<float, 2>> keys;
    bool smooth = false;
    WrapMode wrap = WrapMode::Clamp;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, keys, smooth, wrap); }
};

// Two keys at one time count as level, which avoids a division by zero.
float SlopeBetween(Vector2 from, Vector2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0.f;
}

}  // namespace

Curve::Curve(std::vector<Vector2> keys, bool smooth, WrapMode wrap)
    : mKeys(std::move(keys)), mIsSmooth(smooth), mWrap(wrap) {}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.f;
    time = Wrapped(time);
    // Finds the first key later than the time, so exactly on a step the last key there decides the
    // value.
    const std::size_t next = std::ranges::upper_bound(mKeys, time, {}, &Vector2::x) - mKeys.begin();
    if (next == 0) return mKeys.front().y;
    if (next == mKeys.size()) return mKeys.back().y;

    const Vector2 from = mKeys[next - 1], to = mKeys[next];
    const float t = InverseLerp(from.x, to.x, time);
    if (!mIsSmooth) return Lerp(from.y, to.y, t);
    // The slopes' share of a cubic Hermite curve; it is 0 at both keys, so the curve still meets
    // them. For keys (0, 0), (1, 1), (2, 2) at time 0.5 the slopes are 0 and 1, the bend is 0.25 *
    // -0.5 = -0.125, and the result 0.375.
    const float bend = t * (1.f - t) * ((1.f - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return SmoothStep(from.y, to.y, t) + bend * (to.x - from.x);
}

float Curve::Wrapped(float time) const {
    if (mWrap == WrapMode::Clamp) return time;
    const float start = mKeys.front().x;
    const float length = mKeys.back().x - start;
    return start + (mWrap == WrapMode::Loop ? Repeat(time - start, length) : PingPong(time - start, length));
}

// The harmonic mean of the slopes on either side is gentle enough to rule out an overshoot.
float Curve::SlopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == mKeys.size()) return 0.f;
    const float before = SlopeBetween(mKeys[key - 1], mKeys[key]);
    const float after = SlopeBetween(mKeys[key], mKeys[key + 1]);
    // Slopes of 1 and 3 give 6 / 4 = 1.5. At a peak, a dip or beside a flat stretch the product is
    // not positive, and the curve runs level through the key.
    return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

void Curve::Read(const Node& node, Reader& reader) {
    AuthoredCurve authored;
    if (node.IsScalar()) {
        // A constant becomes a single key at time 0.
        reader.Read(authored.keys.emplace_back()[1], node);
    } else if (node.IsMap()) {
        reader.Read(authored, node);
    } else {
        reader.Read(authored.keys, node);
    }
    *this = Curve({}, authored.smooth, authored.wrap);
    for (const auto& [time, value] : authored.keys) mKeys.emplace_back(time, value);
    if (!std::ranges::is_sorted(mKeys, {}, &Vector2::x)) reader.Error(node, "a curve's keys go in the order of time");
}

}  // namespace engine
