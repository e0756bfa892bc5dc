#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Asks whether to quit the game.
// TODO(ui): its buttons.
class Zorvan3D_QuitGamePopup : public Zorvan3D_BasePopup {};

}  // namespace Zorvan3D::inline UI
