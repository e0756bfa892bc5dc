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

// Files the walkers in square cells as wide as the farthest reach between two, so that each is compared only with
// those in its own cell and the cells around it, however the crowd is spread.
void NavigationSystem::ShoveApart() {
    float widest = 0.f;
    for (const Walker& walker : mWalkers) widest = std::max(widest, walker.radius);
    const float side = std::max(2.f * widest, NEGLIGIBLE_LENGTH);
    for (Walker& walker : mWalkers) {
        walker.cell = {ToInt(std::floor(walker.position.x / side)), ToInt(std::floor(walker.position.z / side))};
    }
    // Row by row, so that the three cells of the next row that touch a cell lie side by side in the list.
    const auto order = [](const Walker& walker) { return std::pair(walker.cell.y, walker.cell.x); };
    std::ranges::stable_sort(mWalkers, {}, order);

    const auto first = mWalkers.begin();
    const auto last = mWalkers.end();
    for (auto walker = first; walker != last; ++walker) {
        const int x = walker->cell.x;
        const int z = walker->cell.y;
        // The rest of its own cell and the next one along the row, then the three cells of the next row.
        const auto rowEnd = std::ranges::upper_bound(walker + 1, last, std::pair(z, x + 1), {}, order);
        for (auto other = walker + 1; other != rowEnd; ++other) Shove(*walker, *other);
        const auto nextRow = std::ranges::lower_bound(rowEnd, last, std::pair(z + 1, x - 1), {}, order);
        const auto nextRowEnd = std::ranges::upper_bound(nextRow, last, std::pair(z + 1, x + 1), {}, order);
        for (auto other = nextRow; other != nextRowEnd; ++other) Shove(*walker, *other);
    }
}

void NavigationSystem::Shove(Walker& first, Walker& second) {
    const Vector3 apart = WithY(second.position - first.position, 0.f);
    const float room = first.radius + second.radius;
    const float gapSquared = LengthSquared(apart);
    if (gapSquared >= room * room) return;
    // In a crowd most pairs in reach touch, so the length is taken once.
    const float gap = std::sqrt(gapSquared);
    // The sideways part lets two that meet head on, or stand on one spot, get past each other.
    constexpr float SIDESTEP = 0.3f;
    const Vector3 away = apart == ZERO ? RIGHT : gap > NEGLIGIBLE_LENGTH ? apart / gap : ZERO;
    const Vector3 shove = (away + Cross(UP, away) * SIDESTEP) * (1.f - gap / room);
    first.shove -= shove;
    second.shove += shove;
}

}  // namespace engine
