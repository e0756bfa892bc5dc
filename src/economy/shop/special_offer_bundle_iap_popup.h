#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The bundles that the home screen's special-offer button brings up: shop tiles of their own, each bought as in the
// shop. It opens without a back-key entry until it is set up.
class Zorvan3D_SpecialOfferBundleIAPPopup : public Zorvan3D_BasePopup {
public:
    void Setup();
    void OnClose() override;

private:
    void OnEnable() override;
};

}  // namespace Zorvan3D::inline UI
