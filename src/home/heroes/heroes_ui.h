#pragma once

#include "core/config/weapons/weapon_configurations.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The screen on which heroes are bought, chosen and upgraded, and the hero that stands on the inventory page.
// TODO(home): all of it.
class Zorvan3D_HeroesUI : public Zorvan3D_BasePopup {
public:
    // None keeps the weapon that the hero held before.
    void SetupMultipleHeroOnInventory(engine::Ref<Zorvan3D_WeaponConfigurations> /*weaponConfigurations*/) {}
    void PerformAnimationForShowOffGear() {}
    void ShowDetailHero() {}
    // Whether a tap on a hero's model opens its details.
    void SetupEnableForSwichHeroOnInventory(bool /*isEnabled*/) {}
};

}  // namespace Zorvan3D::inline UI
