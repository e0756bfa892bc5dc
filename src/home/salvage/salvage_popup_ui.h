#pragma once

#include <vector>

#include "core/config/weapons/weapon_info.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Turns owned weapons back into resources.
// TODO(home): all of it.
class Zorvan3D_SalvagePopupUI : public Zorvan3D_BasePopup {
public:
    void Setup(const std::vector<Zorvan3D_WeaponInfo>& /*listOwningWeapons*/) {}
};

}  // namespace Zorvan3D::inline UI
