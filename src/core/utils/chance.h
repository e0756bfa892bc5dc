#pragma once

#include "core/game_consts.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

// The roll behind every chance in the game. Configurations hold their chances as fractions.
bool CheckLuckyFromFactor(float percent);
inline bool CheckLuckyFromRatio(float fraction) {
    return CheckLuckyFromFactor(fraction * 100.f);
}

WeaponKind GetRandomWeaponKind();
GearKind GetRandomGearKind();
Currentcy GetRandomWeaponToken();
Currentcy GetRandomGearToken();
constexpr Currentcy GetRandomHeroToken() {
    return Currentcy::HeroToken;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
