#pragma once

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The home screen, with its header and its four pages.
// TODO(home): all of it.
class Zorvan3D_MainScreenUI : public engine::Component {
public:
    void UpdateTextAmountCurrency(Currentcy) {}
    void UpdateTextAmountEnergy() {}
};

}  // namespace Zorvan3D::inline UI
