#pragma once

#include <string>
#include <utility>

#include "core/config/weapons/weapon_configurations.h"

namespace Zorvan3D {

// One owned weapon: the id under which its progress is stored, and its model. A default one stands for no weapon.
class Zorvan3D_WeaponInfo {
public:
    Zorvan3D_WeaponInfo() = default;
    Zorvan3D_WeaponInfo(std::string weaponID, engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations)
        : mWeaponID(std::move(weaponID)), mWeaponConfigurations(weaponConfigurations) {}

    const std::string& WeaponID() const { return mWeaponID; }
    engine::Ref<Zorvan3D_WeaponConfigurations> WeaponConfiguration() const { return mWeaponConfigurations; }

    bool operator==(const Zorvan3D_WeaponInfo&) const = default;

private:
    std::string mWeaponID;
    engine::Ref<Zorvan3D_WeaponConfigurations> mWeaponConfigurations;
};

namespace Zorvan3D_GameUtils {

inline bool IsValidForWeaponInfo(const Zorvan3D_WeaponInfo& weaponInfo) {
    return !weaponInfo.WeaponID().empty() && weaponInfo.WeaponConfiguration();
}

}  // namespace Zorvan3D_GameUtils

}  // namespace Zorvan3D
