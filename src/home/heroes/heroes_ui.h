#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The screen on which heroes are bought, chosen and upgraded.
// TODO(home): all of it.
class Zorvan3D_HeroesUI : public Zorvan3D_BasePopup {};

}  // namespace Zorvan3D::inline UI
