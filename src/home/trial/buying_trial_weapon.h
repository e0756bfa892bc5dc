#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Offers the weapon whose trial is over for sale.
// TODO(home): the offer and its purchase.
class Zorvan3D_BuyingTrialWeapon : public Zorvan3D_BasePopup {
public:
    void Setup() {}
};

}  // namespace Zorvan3D::inline UI
