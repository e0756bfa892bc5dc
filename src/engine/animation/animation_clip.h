#pragma once

#include <map>
#include <optional>

#include "engine/animation/keyframes.h"
#include "engine/base/geometry.h"
#include "engine/content/asset.h"

namespace engine {

// What a curve drives. Those up to `Size` are laid over the value that the object was authored with.
enum class Channel { Move, Turn, Scale, Size, Color, Alpha, Fill, Active };

// Keyframes for named objects, and the events that fire as they play. Times are fractions of the clip, so that one
// number retimes it; poses are relative to the rest pose, so that bodies of any build can share it.
class AnimationClip : public Asset {
public:
    static constexpr std::string_view FOLDER = "clips";

    struct Curve {
        std::string target;
        Channel channel;
        Track track;
    };

    struct Event {
        void Describe(Fields& fields) { ENGINE_OPTIONAL_FIELDS(fields, at, call, with); }

        float at = 0.f;
        std::string call;
        std::optional<int> with;
    };

    void Describe(Fields& fields) override;
    void OnLoaded(const Report& report) override;

    float Length() const { return length; }  // seconds
    bool Loops() const { return loop; }
    const std::vector<Curve>& Curves() const { return mCurves; }
    const std::vector<Event>& Events() const { return events; }
    // The box round the offsets from its rest place that the clip's keys give the target: no curve overshoots a key,
    // so it holds the whole path. Empty when the clip does not move the target.
    Bounds Reach(std::string_view target) const;
    // What the clip gives the target on that channel at that fraction of a pass, relative to its rest pose as keyed;
    // none when the clip has no keys for it there.
    std::optional<Vector4> ValueAt(std::string_view target, Channel channel, float progress) const;

private:
    template <class Value>
    using Tracks = std::map<std::string, Keyframes<Value>>;

    template <class Value>
    void AddCurves(Channel channel, const Tracks<Value>& tracks);
    void AddCurve(const std::string& target, Channel channel, std::vector<Track::Key> keys);
    void AddMirrorImage(const std::string& target, const std::string& original, const Report& report);

    float length = 1.f;
    bool loop = false;
    Tracks<Vector3> move;
    Tracks<Vector3> turn;
    Tracks<Vector3> scale;
    Tracks<Vector2> size;
    Tracks<Color> color;
    Tracks<float> alpha;
    Tracks<float> fill;
    Tracks<bool> active;
    std::map<std::string, std::string> mirror;  // the original of each target that follows it half a pass later
    std::vector<std::string> linear;            // targets that go from key to key at an even pace
    std::vector<Event> events;

    std::vector<Curve> mCurves;
};

}  // namespace engine
