/*
 * Works out what one opening of a chest can give in an arena and writes such ranges as text.
 * ContentsOf converts the configured limits, which follow different rules for currencies and
 * tokens, into ranges that include both ends. CertainOf and RangeText can then work without
 * knowing those rules.
 */
#include "economy/chests/chest_contents.h"

#include <algorithm>

#include "core/config/chests/chest_configuration.h"
#include "core/utils/texts.h"

namespace Zorvan3D::inline UI {

// A currency may be listed more than once, and its entries add up: 10 to 19 and 5 to 9 make 15 to
// 28. An empty result means that the currency is not listed, which differs from a listed range of
// zero.
std::optional<AmountRange> ChestContents::CertainOf(Currentcy currency) const {
    std::optional<AmountRange> range;
    for (const auto& [kind, amounts] : certain) {
        if (kind != currency) continue;
        if (!range) range = AmountRange{};
        range->least += amounts.least;
        range->most += amounts.most;
    }
    return range;
}

ChestContents ContentsOf(const Zorvan3D_ChestConfiguration& chest, int arenaIndex) {
    ChestContents contents;
    const auto& arenas = chest.ArenaChestRewards();
    // An arena outside the list yields empty contents: no currencies, and zero tokens and items.
    if (arenaIndex < 0 || arenaIndex >= static_cast<int>(arenas.size())) return contents;
    const Zorvan3D_ArenaChestReward& arena = arenas[static_cast<std::size_t>(arenaIndex)];
    for (const auto& certain : arena._certainChestRewards) {
        // A certain reward is drawn from its minimum up to, not including, its maximum.
        contents.certain.emplace_back(
            certain._currency, AmountRange{certain._minAmount, std::max(certain._minAmount, certain._maxAmount - 1)});
    }
    // Token ranges include both ends.
    const Zorvan3D_RandomChestReward& random = arena._randomChestRewards;
    contents.tokens.least = random._minGunTokenAmount + random._minGearTokenAmount + random._minHeroTokenAmount;
    // Each kind's maximum is raised to its own minimum before the sum, so a kind with a maximum
    // below its minimum cannot pull the total under what the other kinds can give.
    contents.tokens.most = std::max(random._maxGunTokenAmount, random._minGunTokenAmount) +
                           std::max(random._maxGearTokenAmount, random._minGearTokenAmount) +
                           std::max(random._maxHeroTokenAmount, random._minHeroTokenAmount);
    contents.items = random._gunAmount + random._gearAmount;
    return contents;
}

std::string RangeText(AmountRange range) {
    const std::string least = Zorvan3D_GameUtils::GetValueShowInUI(range.least);
    if (range.most <= range.least) return least;
    return least + "-" + Zorvan3D_GameUtils::GetValueShowInUI(range.most);
}

}  // namespace Zorvan3D::inline UI
