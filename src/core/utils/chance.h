#pragma once

#include "core/game_consts.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

// The roll behind every chance in the game. Configurations hold fractions, so their users multiply by 100.
bool CheckLuckyFromFactor(float percent);

WeaponKind GetRandomWeaponKind();
GearKind GetRandomGearKind();
Currentcy GetRandomWeaponToken();
Currentcy GetRandomGearToken();
constexpr Currentcy GetRandomHeroToken() {
    return Currentcy::HeroToken;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
