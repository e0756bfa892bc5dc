#pragma once

#include "engine/base/enumeration.h"

namespace Zorvan3D {

// The pages of the home screen, from left to right.
ENGINE_ENUM(ScreenUIKind, ShopUI, InventoryUI, MainScreenUI, EventUI);

}  // namespace Zorvan3D
