#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Zorvan3D::inline Entity {

// The character that the player moves.
// TODO(match): all of it.
class Zorvan3D_BaseHero : public engine::Component {
public:
    // Puts a weapon that was just obtained into a free slot of the loadout.
    engine::Routine CheckForPickupNewWeapon(std::string /*weaponID*/, bool /*isCalledFromStartMethod*/) { co_return; }
};

}  // namespace Zorvan3D::inline Entity
