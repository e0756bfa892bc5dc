#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The tiers of the elite pass, with their rewards.
// TODO(economy): all of it.
class Zorvan3D_ElitePassUI : public Zorvan3D_BasePopup {
public:
    void Setup() {}
};

}  // namespace Zorvan3D::inline UI
