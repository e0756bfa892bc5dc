#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

// Clips that stand in for a state machine's own, by the name of the state: how a body moves with a certain weapon.
class ClipOverrides : public Asset {
public:
    static constexpr std::string_view FOLDER = "clip_sets";

    using ClipsByState = std::map<std::string, Ref<AnimationClip>>;

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, clips); }

    const ClipsByState& Clips() const { return clips; }

private:
    ClipsByState clips;
};

}  // namespace engine
