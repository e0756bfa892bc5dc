#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/currency_info.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
}

namespace Zorvan3D::inline UI {

// The least and the most of one reward that an opening can give, both possible.
struct AmountRange {
    int least = 0;
    int most = 0;
};

// What one opening of a chest can give in an arena, so that the chest's pages promise what it gives: the certain
// currencies that it holds (none when it holds none of one), the tokens of all kinds together, and its new items.
struct ChestContents {
    std::optional<AmountRange> CertainOf(Currentcy currency) const;

    std::vector<std::pair<Currentcy, AmountRange>> certain;
    AmountRange tokens;
    int items = 0;
};

ChestContents ContentsOf(const Zorvan3D_ChestConfiguration& chest, int arenaIndex);
// "100-149", or "100" when the range is one amount.
std::string RangeText(AmountRange range);

}  // namespace Zorvan3D::inline UI
