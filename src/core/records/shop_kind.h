#pragma once

#include "engine/base/enumeration.h"

namespace Zorvan3D {

// The sections of the shop to which a shortcut can jump.
ENGINE_ENUM(ShopKind, Ruby, Coin, Chest, Token, XChest, ElitePass);

}  // namespace Zorvan3D
