#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The screen on which heroes are bought, chosen and upgraded.
// TODO(home): all of it.
class Zorvan3D_HeroesUI : public Zorvan3D_BasePopup {
public:
    // Whether a tap on a hero's model opens its details.
    void SetupEnableForSwichHeroOnInventory(bool /*isEnabled*/) {}
};

}  // namespace Zorvan3D::inline UI
