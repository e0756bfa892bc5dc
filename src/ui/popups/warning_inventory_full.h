#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Warns that no weapon could be picked up in the level.
// TODO(ui): its buttons.
class Zorvan3D_WarningInventoryFull : public Zorvan3D_BasePopup {
public:
    void SetActionIfIgnoreToPlay(engine::Callback<>) {}
};

}  // namespace Zorvan3D::inline UI
