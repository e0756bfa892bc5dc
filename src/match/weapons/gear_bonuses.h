#pragma once

#include <vector>

#include "core/config/gears/gear_ab.h"
#include "engine/base/ref.h"
#include "engine/base/scalar.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// One ability bonus of a gear that the hero wears, with its numbers for that gear.
struct GearBonus {
    // For the conditions whose own number is a weapon kind.
    bool Names(WeaponKind kind) const { return engine::ToInt(affect) == static_cast<int>(kind); }

    GearAbilityType type;
    GearConditionToAffectForAbility condition;
    float value;
    float affect;
};

// Gear by gear.
std::vector<GearBonus> GearBonusesOf(engine::Ref<Zorvan3D_BaseHero> hero);

}  // namespace Zorvan3D::inline Entity
