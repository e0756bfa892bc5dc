#pragma once

#include "core/config/gears/gear_ab.h"
#include "core/config/heroes/hero_ab.h"
#include "core/config/weapons/ability_bonus.h"

// Whether anything in a level asks for an ability of this type under this condition. Any other pair would show on the
// screens and count towards combat power, yet do nothing.
namespace Zorvan3D::inline Tools {

bool ActsInPlay(AbilityType type, ConditionToAffectForAbility condition);
bool ActsInPlay(GearAbilityType type, GearConditionToAffectForAbility condition);
bool ActsInPlay(HeroAbilityType type, HeroConditionToAffectForAbility condition);

}  // namespace Zorvan3D::inline Tools
