#pragma once

#include <algorithm>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// Calls `Tick` on the running components of one engine class, in one phase of the frame, in the order in which they
// joined. One that joins meanwhile waits for the next frame. Pooled effects come and go by the hundred in a frame, so
// leaving costs the same however many there are.
template <class Member, Phase PHASE>
class Roster : public System {
public:
    Roster() : System(PHASE) {}

    static void Join(Member& member) { World::Get<Roster>().Add(member); }
    static void Leave(Member& member) { World::Get<Roster>().Remove(member); }

    void Update() override {
        // The gaps that leavers leave are closed only once they are many, since that moves every later member.
        if (mGaps * 2 > mMembers.size()) Close();
        for (std::size_t i = 0, count = mMembers.size(); i < count; ++i) {
            // Each member is somewhere else on the heap; it is asked for a few ticks early.
            if (i + LOOK_AHEAD < count) __builtin_prefetch(mMembers[i + LOOK_AHEAD]);
            Member* const member = mMembers[i];
            if (member && !member->Object().IsDoomed()) RunAs(*member, [member] { member->Tick(); });
        }
    }

private:
    static constexpr std::size_t LOOK_AHEAD = 4;

    void Add(Member& member) {
        const auto [slot, isNew] = mSlots.try_emplace(&member, mMembers.size());
        // One that is in twice is only ever taken out by a search.
        if (!isNew) mHasTwins |= mMembers[slot->second] == &member;
        slot->second = mMembers.size();
        mMembers.push_back(&member);
    }

    void Remove(Member& member) {
        if (mHasTwins) {
            mGaps += std::ranges::count(mMembers, &member);
            std::ranges::replace(mMembers, &member, nullptr);
        } else if (const auto slot = mSlots.find(&member); slot != mSlots.end() && mMembers[slot->second] == &member) {
            mMembers[slot->second] = nullptr;
            ++mGaps;
        }
        mSlots.erase(&member);
    }

    void Close() {
        std::erase(mMembers, nullptr);
        mGaps = 0;
        mHasTwins = false;
        mSlots.clear();
        for (std::size_t i = 0; i < mMembers.size(); ++i) {
            const auto [slot, isNew] = mSlots.try_emplace(mMembers[i], i);
            if (!isNew) mHasTwins = true;
            slot->second = i;
        }
    }

    std::vector<Member*> mMembers;
    std::unordered_map<const Member*, std::size_t> mSlots;  // the latest slot of each
    std::size_t mGaps = 0;
    bool mHasTwins = false;
};

}  // namespace engine
