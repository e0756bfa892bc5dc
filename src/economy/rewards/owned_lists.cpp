/*
 * Refreshes the inventory screen in place if the scene has one, and does nothing if none is found.
 */
#include "economy/rewards/owned_lists.h"

#include "engine/scene/scene.h"
#include "home/inventory/inventory_ui.h"

namespace Zorvan3D::inline UI {

void RebuildOwnedLists() {
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>()) {
        inventory->Setup();
        inventory->SetupResourceInventoryUI();
    }
}

}  // namespace Zorvan3D::inline UI
