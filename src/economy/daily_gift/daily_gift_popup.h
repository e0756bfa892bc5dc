#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The seven days of gifts.
// TODO(economy): the days and the claim.
class Zorvan3D_DailyGiftPopup : public Zorvan3D_BasePopup {
public:
    void Setup() {}
};

}  // namespace Zorvan3D::inline UI
