#pragma once

#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"

// Short ways to the three managers that nearly every screen needs. Each is empty when its manager is absent.
namespace Zorvan3D::Zorvan3D_GameUtils {

inline auto SaveAndLoadDataManager() {
    return Zorvan3D_SaveAndLoadDataManager::Instance;
}

inline auto WeaponManager() {
    return Zorvan3D_WeaponManager::Instance;
}

inline auto GearManager() {
    return Zorvan3D_GearManager::Instance;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
