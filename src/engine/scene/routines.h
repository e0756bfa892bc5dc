#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/system.h"

namespace engine {

// The started routines, in start order, which is the order in which those due together resume.
class Routines final : public System {
public:
    Routines() : System(Phase::Routines) {}

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(std::uint64_t id);
    void Stop(std::uint64_t id);

private:
    struct Entry {
        std::uint64_t id;
        Routine routine;
        Ref<Component> owner;
        std::uint32_t ownerEpoch;
        std::int64_t lastFrame = 0;
        bool isStopped = false;
    };

    void Update() override;
    Entry* Find(std::uint64_t id);
    void Resume(std::size_t index);
    static bool IsAlive(const Entry& entry);
    static bool IsDue(const Entry& entry);

    std::vector<Entry> mEntries;
    std::uint64_t mLastId = 0;
};

}  // namespace engine
