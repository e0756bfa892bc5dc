#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The page of owned weapons, gears and resources.
// TODO(home): all of it.
class Zorvan3D_InventoryUI : public engine::Component {
public:
    void SetupResourceInventoryUI() {}
    void OnSalvage() {}
    void OnGetMoreSlots() {}
    void ResetContentLocalPositionForListViewOfInventory() {}
};

}  // namespace Zorvan3D::inline UI
