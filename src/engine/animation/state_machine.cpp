/*
 * Describes and checks a state machine's content and looks its states up by name, value or
 * trigger. The lookups return the first match as a pointer into `states`, so changing that vector
 * would leave holders such as Animator with dangling pointers.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {

ENGINE_REGISTER_FOLDER(StateMachine);

namespace {

using State = StateMachine::State;

// The key and the value have separate types, so that an optional can be compared with an int; an
// empty one equals no int.
template <class Key, class Value>
const State* Find(const std::vector<State>& states, Key State::*key, const Value& value) {
    const auto found = std::ranges::find_if(states, [&](const State& state) { return state.*key == value; });
    return found == states.end() ? nullptr : &*found;
}

}  // namespace

void StateMachine::State::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, name, clip);
    ENGINE_OPTIONAL_FIELDS(fields, when, trigger, next, fade, finish);
}

void StateMachine::OnLoaded(const Report& report) {
    report.Require(!states.empty(), "a state machine needs a state");
    for (const State& state : states) {
        report.Require(static_cast<bool>(state.clip), Format("the state '{}' has no clip", state.name));
        // A lookup stops at the first match, so the second of two namesakes finds the other's
        // address here and is the one reported.
        report.Require(Named(state.name) == &state, Format("two states are named '{}'", state.name));
        report.Require(state.next.empty() || Named(state.next), Format("there is no state '{}'", state.next));
        if (!state.when) continue;
        report.Require(ForValue(*state.when) == &state, Format("two states are chosen by {}", *state.when));
    }
}

const State* StateMachine::Named(std::string_view name) const {
    return Find(states, &State::name, name);
}

const State* StateMachine::ForValue(int value) const {
    return Find(states, &State::when, value);
}

const State* StateMachine::ForTrigger(std::string_view trigger) const {
    return Find(states, &State::trigger, trigger);
}

}  // namespace engine
