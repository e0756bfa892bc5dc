#pragma once

#include "core/utils/managers.h"
#include "support/world_test.h"

// A world with the run-long managers of the boot scene, on the shipped configuration and a new player's save.
class ProfileTest : public WorldTest {
protected:
    using Save = Zorvan3D::Zorvan3D_SaveAndLoadDataManager;

    // All the guarded writers take the same one.
    static constexpr int COMPARE = Save::GetSecurityCompareValueInRuntimeFor_Currency();

    void SetUp() override { StartManagers(); }

    // Needed again after `Author`.
    void StartManagers() {
        Spawn("extends: managers/all");
        RunFrames();
    }

    // The home screen's badge counter, with a badge of each kind standing alone.
    void SpawnHomeBadges() {
        Spawn(R"(
            Zorvan3D_NotificationBadgeManager:
              _redSpriteRectangle: home/badge_red
              _greenSpriteRectangle: home/badge_green
              _redSpriteCirlce: home/badge_red
              _greenSpriteCircle: home/badge_green
              _nofRelativeWeapon: Weapons
              _nofRelativeGear: Gears
              _nofCanOpenChest: Chests
              _nofEnoughResouceToUpgradeHero_1: Hero1
              _nofEnoughResouceToUpgradeHero_2: Hero2
              _nofEnoughResouceToUpgradeHero_3: Hero3
            children:
              {Weapons: home/badge, Gears: home/badge, Chests: home/badge, Hero1: home/badge, Hero2: home/badge,
               Hero3: home/badge})");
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
