/*
 * Rebuilds an enumeration's names and values from the text of its declaration, counting as the
 * language does: "Knife, Saw, Pistol = 500, Shotgun" gives 0, 1, 500 and 501.
 */
#include "engine/base/enumeration.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {

Enumerators::Enumerators(std::string_view declaration) {
    int next = 0;
    for (const auto& enumerator : Split(declaration, ',')) {
        const auto sides = Split(enumerator, '=');
        // Passes over the blank left by a trailing comma.
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        mNames.emplace_back(Trim(sides[0]));
        mValues.push_back(next++);
    }
}

std::string Enumerators::NameOf(int value) const {
    // When two names share a value, the first declared wins.
    const auto found = std::ranges::find(mValues, value);
    return found == mValues.end() ? std::to_string(value) : mNames[found - mValues.begin()];
}

std::optional<int> Enumerators::Parse(std::string_view name) const {
    const auto found = std::ranges::find(mNames, name);
    return found == mNames.end() ? std::nullopt : std::optional(mValues[found - mNames.begin()]);
}

}  // namespace engine
