#pragma once

#include "engine/base/enumeration.h"

// The enumerations that the whole game shares. Their numbers reach stored keys and their names reach content and
// analytics, so a value is never moved or renamed.
namespace Zorvan3D::inline Zorvan3D_GameConsts {

ENGINE_ENUM(MatchResult, Unavailable, Lose, Win);

// Endless has no scenes, no position and no loot table.
ENGINE_ENUM(GameMode, NormalMap, ClassicMode, DefusalBombMode, Endless);

// RealMonney marks a price that is paid through the store. Neither it nor None has a balance.
ENGINE_ENUM(Currentcy, Coin, Ruby, RealMonney, PistolToken, ShotgunToken, SMGToken, ARToken, SniperToken,
            ExplosiveToken, HeroToken, HeadGearToken, BodyGearToken, WristGearToken, GadgetGearToken, None);

// Not in the order of the weapon tokens.
ENGINE_ENUM(WeaponKind, SMG, Pistol, Explosive, Shotgun, Snip, AR);

ENGINE_ENUM(GearKind, Head, Body, Wrist, Gadget);

ENGINE_ENUM(LoadoutButton, Button_Weapon_0, Button_Weapon_1, Button_Weapon_2, Button_Weapon_3);

// A backpack has four weapon slots and four gear slots; these name both.
ENGINE_ENUM(WeaponBackpackSlot, Slot_0, Slot_1, Slot_2, Slot_3);

// In a level, each loadout button carries the weapon of the backpack slot with its number.
constexpr WeaponBackpackSlot BackpackSlotOf(LoadoutButton button) {
    return static_cast<WeaponBackpackSlot>(button);
}
constexpr LoadoutButton LoadoutButtonOf(WeaponBackpackSlot slot) {
    return static_cast<LoadoutButton>(slot);
}
static_assert(BackpackSlotOf(LoadoutButton::Button_Weapon_0) == WeaponBackpackSlot::Slot_0 &&
              BackpackSlotOf(LoadoutButton::Button_Weapon_3) == WeaponBackpackSlot::Slot_3);

// What the marker of an enemy off the screen shows.
ENGINE_ENUM(NavigatorSymbolKindForEnemy, JustNotDetectTarget, ChasingHero, AttackingHero);

// Chooses the effect of a shot that strikes the level.
ENGINE_ENUM(StaticMapType, None, Wall, Tree);

// The features of the home screen that a user level can unlock.
ENGINE_ENUM(UIName, Shop, BackpackLayout_1, BackpackLayout_2, Salvage, Agent, Workshop, WeaponInventory, GearInventory,
            MainScreen, Event, Craft, Sell, SettingPopup, OpenChestPopup, ShowWeaponDetail, ShowGearDetail);

// The shop's chests, the tutorial's, those won in levels, and the elite pass's.
ENGINE_ENUM(ChestKind, IAP_Silver_Chest, IAP_Gold_Chest, IAP_Magic_Chest, IAP_Legendary_Chest, Chest_Tutorial,
            Small_Chest, Medium_Chest, Epic_Chest, Legendary_Chest, XRay_Chest, ElitePass_Silver_Chest,
            ElitePass_Gold_Chest, ElitePass_Magic_Chest, ElitePass_Legendary_Chest);

ENGINE_ENUM(SwipeDirection, Up, Down, Right, Left);

ENGINE_ENUM(TutorialKind, Attack, OpenChestInGameplay, OpenChestAndEquipWeaponInHomeScreen,
            ChangeWeaponAndReloadAMMOInGameplay);

// The maps of the campaign.
constexpr int MAP_COUNT = 5;

// Weapons and gears have one to this many stars.
constexpr int MAX_STARS = 5;

constexpr bool IsStarCount(int stars) {
    return stars >= 1 && stars <= MAX_STARS;
}

}  // namespace Zorvan3D::inline Zorvan3D_GameConsts
