#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Offers a five-star weapon for the rest of an area.
// TODO(home): the offer and its purchase.
class Zorvan3D_SuperWeaponTrial : public Zorvan3D_BasePopup {
public:
    void Setup(engine::Callback<> /*callbackIfUseTrialWeapon*/) {}
};

}  // namespace Zorvan3D::inline UI
