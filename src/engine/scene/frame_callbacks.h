#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Component;

// Who is due for which frame callback. Only running components that use a callback are on its list.
class FrameCallbacks {
public:
    enum Kind : unsigned { PHYSICS_STEP = 1, FRAME = 2, AFTER_FRAME = 4, FIRST_FRAME = 8 };

    // The component has started running.
    void Enlist(Component& component);

    bool HasFirstFrames() const { return !mFirstFrames.joining.empty(); }
    // Repeats until none is pending.
    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunFrames();
    void RunAfterFrames();

private:
    struct Entry {
        Ref<Component> component;
        int priority;
        std::uint64_t creationNumber;

        bool operator<(const Entry& other) const;
    };

    struct List {
        Kind kind;
        std::vector<Entry> entries;
        std::vector<Entry> joining;  // kept apart, since the entries may be in mid-walk
    };

    static void Join(List& list, Component& component);
    static void Run(List& list, void (Component::*callback)());

    List mFirstFrames{FIRST_FRAME};
    List mPhysicsSteps{PHYSICS_STEP};
    List mFrames{FRAME};
    List mAfterFrames{AFTER_FRAME};
};

}  // namespace engine
