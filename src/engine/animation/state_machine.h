#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

// The states that an animator can be in, each with its clip and with what leads to it. Any state can follow any
// other, and play begins in the one listed first.
class StateMachine : public Asset {
public:
    static constexpr std::string_view FOLDER = "animators";

    struct State {
        void Describe(Fields& fields);

        std::string name;
        Ref<AnimationClip> clip;
        std::optional<int> when;  // the value of the integer parameter that chooses it
        std::string trigger;
        std::string next;     // the state that follows when the clip ends
        float fade = 0.12f;   // seconds over which it takes over from the pose before
        bool finish = false;  // nothing but `Play` interrupts it
    };

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, states); }
    void OnLoaded(const Report& report) override;

    const std::vector<State>& States() const { return states; }
    // Each is null when there is no such state.
    const State* Named(std::string_view name) const;
    const State* ForValue(int value) const;
    const State* ForTrigger(std::string_view trigger) const;

private:
    std::vector<State> states;
};

}  // namespace engine
