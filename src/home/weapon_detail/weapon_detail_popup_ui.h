#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// One weapon in full, with its upgrade, rank-up and limit break.
// TODO(home): all of it.
class Zorvan3D_WeaponDetailPopupUI : public Zorvan3D_BasePopup {
public:
    void Setup(const std::string& /*weaponID*/) {}
};

}  // namespace Zorvan3D::inline UI
