#pragma once

#include "engine/base/callback.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Offers a dead hero another life.
// TODO(ui): all of it.
class Zorvan3D_RevivePopup : public Zorvan3D_BasePopup {
public:
    void Setup(engine::Callback<> /*reviveAction*/, engine::Callback<> /*notReviveAction*/) {}
};

}  // namespace Zorvan3D::inline UI
