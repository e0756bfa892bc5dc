#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/enumeration.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

// The position of a value among those of its enumeration; -1 for one that has no name.
template <engine::NamedEnum Enum>
int GetEnumIndex(Enum value) {
    const auto values = EnumeratorsOf(value).Values();
    const auto found = std::ranges::find(values, static_cast<int>(value));
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

template <engine::NamedEnum Enum>
int GetEnumLength() {
    return static_cast<int>(EnumeratorsOf(Enum{}).Values().size());
}

template <engine::NamedEnum Enum>
std::optional<Enum> TryToConvertIndexIntoEnum(int index) {
    if (index < 0 || index >= GetEnumLength<Enum>()) return std::nullopt;
    return static_cast<Enum>(EnumeratorsOf(Enum{}).Values()[index]);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
