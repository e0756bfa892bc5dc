/*
 * Rolls chances and draws random enumeration values, either from a whole enumeration or from a run
 * of neighbours in it.
 */
#include "core/utils/chance.h"

#include "core/utils/enumerations.h"
#include "engine/base/random.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

// Both ends are included.
template <class Enum>
Enum RandomBetween(Enum first, Enum last) {
    // The draw goes by position, not by stored value, so gaps in the numbering yield no nameless
    // value. The added 1 keeps the last one within reach.
    const int index = engine::Random().Range(GetEnumIndex(first), GetEnumIndex(last) + 1);
    return TryToConvertIndexIntoEnum<Enum>(index).value_or(first);
}

template <class Enum>
Enum RandomValue() {
    const auto values = engine::ValuesOf<Enum>();
    return engine::Random().Pick(values);
}

}  // namespace

bool CheckLuckyFromFactor(float percent) {
    constexpr int STEPS_PER_PERCENT = 10'000;
    // The comparison is strict, so 0 percent never succeeds. 25 percent gives 250,000, which beats
    // the rolls 0 to 249,999.
    return percent * STEPS_PER_PERCENT > static_cast<float>(engine::Random().Range(0, 100 * STEPS_PER_PERCENT));
}

WeaponKind GetRandomWeaponKind() {
    return RandomValue<WeaponKind>();
}

GearKind GetRandomGearKind() {
    return RandomValue<GearKind>();
}

Currentcy GetRandomWeaponToken() {
    return RandomBetween(Currentcy::PistolToken, Currentcy::ExplosiveToken);
}

Currentcy GetRandomGearToken() {
    return RandomBetween(Currentcy::HeadGearToken, Currentcy::GadgetGearToken);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
