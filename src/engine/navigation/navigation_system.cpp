#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NavigationSystem::Update() {
    const float seconds = Time::Delta();
    if (seconds == 0.f) return;

    mWalkers.clear();
    for (NavigationAgent* agent : agents) {
        if (agent->IsOnLink()) {
            agent->CrossLink(seconds);
        } else if (agent->FollowObject()) {
            mWalkers.push_back({agent, agent->Object().Position(), agent->radius});
        }
    }
    ShoveApart();
    for (const Walker& walker : mWalkers) walker.agent->Walk(seconds, walker.shove);
}

// Sweeps along z, the long side of an area, so that only neighbours are compared.
void NavigationSystem::ShoveApart() {
    std::ranges::stable_sort(mWalkers, {}, [](const Walker& walker) { return walker.position.z; });
    float widest = 0.f;
    for (const Walker& walker : mWalkers) widest = std::max(widest, walker.radius);

    for (auto first = mWalkers.begin(); first != mWalkers.end(); ++first) {
        const float farthest = first->position.z + first->radius + widest;
        for (auto second = first + 1; second != mWalkers.end() && second->position.z < farthest; ++second) {
            const Vector3 apart = WithY(second->position - first->position, 0.f);
            const float room = first->radius + second->radius;
            const float gapSquared = LengthSquared(apart);
            if (gapSquared >= room * room) continue;
            // In a crowd most pairs in reach touch, so the length is taken once.
            const float gap = std::sqrt(gapSquared);
            // The sideways part lets two that meet head on, or stand on one spot, get past each other.
            constexpr float SIDESTEP = 0.3f;
            const Vector3 away = apart == ZERO ? RIGHT : gap > NEGLIGIBLE_LENGTH ? apart / gap : ZERO;
            const Vector3 shove = (away + Cross(UP, away) * SIDESTEP) * (1.f - gap / room);
            first->shove -= shove;
            second->shove += shove;
        }
    }
}

}  // namespace engine
