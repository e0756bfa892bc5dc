#pragma once

#include "core/utils/managers.h"
#include "support/world_test.h"

// A world with the run-long managers of the boot scene, the online services' stand-ins among them, on the shipped
// configuration and a new player's save.
class ProfileTest : public WorldTest {
protected:
    using Save = Zorvan3D::Zorvan3D_SaveAndLoadDataManager;

    // All the guarded writers take the same one.
    static constexpr int COMPARE = Save::GetSecurityCompareValueInRuntimeFor_Currency();

    void SetUp() override { StartManagers(); }

    // Needed again after `Author`.
    void StartManagers() {
        Spawn("extends: [managers/all, managers/services]");
        RunFrames();
    }

    void Relaunch() {
        RunFrames();
        Restart();
        StartManagers();
    }

    static Save& Saved() { return *Save::Instance; }
    static Zorvan3D::Zorvan3D_WeaponManager& Weapons() { return *Zorvan3D::Zorvan3D_WeaponManager::Instance; }
    static Zorvan3D::Zorvan3D_GearManager& Gears() { return *Zorvan3D::Zorvan3D_GearManager::Instance; }

    // Each gives the id of a newly owned item.
    static std::string NewWeapon(int stars, Zorvan3D::WeaponKind kind = Zorvan3D::WeaponKind::Pistol) {
        return Weapons().SetupForWeaponJustOwned(Weapons().GetRandomWeaponSO_BasedOnStarAndKind(stars, kind));
    }

    static std::string NewGear(int stars, Zorvan3D::GearKind kind = Zorvan3D::GearKind::Head) {
        return Gears().SetupForGearJustOwned(Gears().GetGearConfigurationBasedOnGearStarAndGearKind(stars, kind));
    }
};
