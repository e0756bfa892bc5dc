#pragma once

#include <string>
#include <vector>

#include "core/utils/lookup.h"
#include "engine/base/encoding.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

// The draws that make a new weapon or gear.
namespace Zorvan3D::ItemRolls {

inline std::string NewID() {
    return engine::Replace(engine::NewGuid(), "-", "_");
}

inline float Allowance(float largest) {
    return engine::Random().Range(0.f, largest);
}

// One of the catalogue's configurations that match; empty when none does.
template <class Catalogue, class Predicate>
typename Catalogue::value_type Configuration(const Catalogue& catalogue, Predicate matches) {
    const Catalogue candidates = Filter(catalogue, [&](const auto& entry) { return entry && matches(*entry); });
    return candidates.empty() ? nullptr : engine::Random().Pick(candidates);
}

// Draws up to `count` different bonuses, each with a rarity below the item's stars, for `keep(order, bonus, rarity)`.
template <class Bonus, class Keep>
void Bonuses(std::vector<Bonus> pool, int count, int stars, Keep keep) {
    for (int order = 0; order < count && !pool.empty(); ++order) {
        const auto drawn = pool.begin() + engine::Random().Range(0, Count(pool));
        keep(order, *drawn, engine::Random().Range(0, stars));
        pool.erase(drawn);
    }
}

}  // namespace Zorvan3D::ItemRolls
