#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Offers a bundle of packages.
// TODO(economy): the offer and its purchase.
class Zorvan3D_SpecialOfferBundleIAPPopup : public Zorvan3D_BasePopup {
public:
    void Setup() {}
};

}  // namespace Zorvan3D::inline UI
