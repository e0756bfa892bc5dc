#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// Calls `Tick` on the running components of one engine class, in one phase of the frame, in the order in which they
// joined. One that joins meanwhile waits for the next frame.
template <class Member, Phase PHASE>
class Roster : public System {
public:
    Roster() : System(PHASE) {}

    static void Join(Member& member) { World::Get<Roster>().mMembers.push_back(&member); }
    static void Leave(Member& member) { std::ranges::replace(World::Get<Roster>().mMembers, &member, nullptr); }

    void Update() override {
        std::erase(mMembers, nullptr);
        for (std::size_t i = 0, count = mMembers.size(); i < count; ++i) {
            Member* const member = mMembers[i];
            if (member && !member->Object().IsDoomed()) RunAs(*member, [member] { member->Tick(); });
        }
    }

private:
    std::vector<Member*> mMembers;
};

}  // namespace engine
