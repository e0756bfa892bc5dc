#pragma once

#include "engine/base/enumeration.h"

namespace Zorvan3D {

// Melee enemies count from 0, ranged ones from 500 and stationary ones from 1000.
ENGINE_ENUM(EnemyKind, Knife_Enemy, Saw_Enemy, Taser_Enemy, Ninja_Enemy, MachineGun_Enemy = 500, Pistol_Enemy,
            Shotgun_Enemy, Grenade_Enemy, Kimono_Enemy, Canon_Enemy, Warrior_Enemy, Sniper_Enemy, Natiive_Enemy,
            GunTurret_Enemy = 1000, RocketTurret_Enemy, CannibalPlant_Enemy, SubBoss = 10000);

}  // namespace Zorvan3D
