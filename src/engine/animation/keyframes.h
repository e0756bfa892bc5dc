/*
 * Converts typed values to and from the four numbers that a track stores, and lets content spell a
 * track of any such type. Keyframes hands its own ReadValue to ReadKeys, which therefore needs no
 * template, and replaces its Track base with the result.
 */
#pragma once

#include "engine/animation/track.h"
#include "engine/content/fields.h"

namespace engine {

// The number fills all four places, so `x` alone gives it back.
inline Vector4 AsKeyValue(float value) {
    return Vector4(value);
}
inline Vector4 AsKeyValue(bool value) {
    return Vector4(value ? 1.f : 0.f);
}
inline Vector4 AsKeyValue(Vector2 value) {
    return {value, 0.f, 0.f};
}
inline Vector4 AsKeyValue(Vector3 value) {
    return {value, 0.f};
}
inline Vector4 AsKeyValue(Color value) {
    return {value.r, value.g, value.b, value.a};
}
inline Color AsColor(Vector4 value) {
    return {value.r, value.g, value.b, value.a};
}

using KeyValueReader = Vector4 (*)(const Node& node, Reader& reader);
std::vector<Track::Key> ReadKeys(const Node& node, Reader& reader, KeyValueReader readValue);

// A track as content spells it: one value that holds throughout, or `[0: value, 0.4: value, 1: value]`.
template <class Value>
class Keyframes : public Track {
public:
    // With a single key, Sample returns this value at any progress.
    explicit Keyframes(Value constant = {}) : Track({{0.f, AsKeyValue(constant)}}) {}

    void Read(const Node& node, Reader& reader) {
        static_cast<Track&>(*this) = Track(ReadKeys(node, reader, &ReadValue));
    }

private:
    // Static, so that its address fits the plain function pointer KeyValueReader.
    static Vector4 ReadValue(const Node& node, Reader& reader) {
        Value value{};
        reader.Read(value, node);
        return AsKeyValue(value);
    }
};

}  // namespace engine
